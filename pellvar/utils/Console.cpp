/*
 * Provides one shared on-screen console with a scrolling text box for log lines and a second field
 * for stats. Every write and writeln goes to the platform log first, and it reaches the text box
 * only while the console is enabled. setContainer attaches the console and its two fields to a
 * display container.
 */
#include "pellvar/utils/Console.h"

#include "platform/core/Log.h"

namespace pellvar::utils {

using platform::TextField;
using platform::TextFormat;

// Created on the first getInstance call.
std::shared_ptr<Console> Console::_instance;

namespace {

// Builds a non-selectable, word-wrapped text field that ignores the mouse, in Verdana at the given
// colour and size.
std::shared_ptr<TextField> makeField(uint32_t color, double size, double width, double height) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = "Verdana";
    format.color = color;
    format.size = size;
    field->setDefaultTextFormat(format);
    field->setText("");
    field->setSelectable(false);
    field->setWordWrap(true);
    field->setMouseEnabled(false);
    field->setWidth(width);
    field->setHeight(height);
    field->setType("dynamic");
    field->setX(0);
    return field;
}

}  // namespace

Console::Console() {
    statsEnabled_ = true;
    textBox_ = makeField(0xFF0000, 12, 400, 600);
    textBox_->setEmbedFonts(false);
    stats_ = makeField(0xFF00FF, 9, 200, 100);
}

std::shared_ptr<Console> Console::getInstance() {
    // Created lazily and never replaced, so every caller shares one console.
    if (!_instance) _instance = std::make_shared<Console>();
    return _instance;
}

void Console::showToggle() {
    // Toggles the shared instance rather than this object; switching off also empties the text
    // box.
    auto single = getInstance();
    if (single->enabled_) {
        single->enabled_ = false;
        single->clear();
        single->textBox_->setVisible(false);
    } else {
        single->enabled_ = true;
        single->textBox_->setVisible(true);
    }
}

void Console::write(const platform::Value& str) {
    const std::string text = str.toString();
    platform::Log::write(text);
    if (!enabled_) return;
    textBox_->appendText(text + "\n");
    // Scrolling to the maximum keeps the newest line in view.
    textBox_->setScrollV(textBox_->maxScrollV());
}

void Console::writeln(const platform::Value& str) {
    const std::string text = str.toString();
    platform::Log::write(text);
    if (!enabled_) return;
    // Replaces the whole box with this line, unlike write, which appends.
    textBox_->setText(text);
}

void Console::ws(const platform::Value& str) {
    // Stats lines are dropped while statsEnabled_ is off, but they are never sent to the platform
    // log.
    if (!statsEnabled_) return;
    stats_->appendText(str.toString() + "\n");
}

void Console::cs() {
    stats_->setText("");
}

void Console::clear() {
    textBox_->setText("");
}

void Console::setContainer(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    // sharedAs returns null unless the console is owned by a shared_ptr, which getInstance
    // guarantees.
    container->addChild(sharedAs<Console>());
    addChild(textBox_);
    addChild(stats_);
    container->setMouseEnabled(false);
}

void Console::setPosition(int x, int y, int width, int height, int statsX, int statsY) {
    textBox_->setX(x);
    textBox_->setY(y);
    textBox_->setWidth(width);
    textBox_->setHeight(height);
    stats_->setX(statsX);
    stats_->setY(statsY);
}

}  // namespace pellvar::utils
