/*
 * Registers a native extension under a test ID through NativeExtensionRegistry and drives it with
 * ExtensionContext. The extension initializer hands over a context initializer and finalizer, and
 * each context initializer publishes a table of four C functions that call() reaches by name. The
 * global Recorder counts these callbacks because plain function pointers carry no state; SetUp
 * resets it and the Player before registering. Status events that a function or a worker thread
 * sends with NXDispatchStatusEventAsync are not seen inside the call. They reach listeners at the
 * next Player tick, on the main thread, in send order.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/extension/ExtensionContext.h"
#include "platform/extension/NativeExtensionRegistry.h"
#include "platform/extension/StatusEvent.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

constexpr const char* kTestID = "test.extension.Echo";

struct Recorder {
    int extensionInits = 0;
    int extensionFinals = 0;
    int contextFinals = 0;
    std::string lastContextType;
    NXContext lastContext = nullptr;
};
Recorder rec;

const uint8_t* u8(const char* text) {
    return reinterpret_cast<const uint8_t*>(text);
}

std::string text(NXObject object) {
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    // Any object that does not read as UTF-8 text becomes "<not text>" rather than an error.
    if (NXGetObjectAsUTF8(object, &length, &bytes) != NX_OK) return "<not text>";
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

NXObject echo(NXContext, void*, uint32_t argc, NXObject argv[]) {
    // With no arguments it returns a null object, which call() turns into Value::null.
    return argc > 0 ? argv[0] : nullptr;
}

// send(code, level): one status event from the calling thread.
NXObject send(NXContext ctx, void*, uint32_t argc, NXObject argv[]) {
    // Fewer than two arguments send nothing.
    if (argc < 2) return nullptr;
    NXDispatchStatusEventAsync(ctx, u8(text(argv[0]).c_str()), u8(text(argv[1]).c_str()));
    return nullptr;
}

// sendFromThread(n): n events "t0".."tn-1" from a worker thread, finished before the call returns.
NXObject sendFromThread(NXContext ctx, void*, uint32_t argc, NXObject argv[]) {
    int32_t n = 0;
    if (argc < 1 || NXGetObjectAsInt32(argv[0], &n) != NX_OK) return nullptr;
    std::thread worker([ctx, n] {
        for (int i = 0; i < n; ++i)
            NXDispatchStatusEventAsync(ctx, u8(("t" + std::to_string(i)).c_str()), u8("worker"));
    });
    // Joining before returning puts all n events in the queue before the caller's next call, so
    // they come out between that call's neighbours.
    worker.join();
    return nullptr;
}

NXObject contextTypeOf(NXContext, void*, uint32_t, NXObject[]) {
    NXObject out = nullptr;
    // The length passed counts the terminating NUL as well.
    NXNewObjectFromUTF8(static_cast<uint32_t>(rec.lastContextType.size() + 1),
                        u8(rec.lastContextType.c_str()), &out);
    return out;
}

const NXNamedFunction kFunctions[] = {
    {u8("echo"), nullptr, &echo},
    {u8("send"), nullptr, &send},
    {u8("sendFromThread"), nullptr, &sendFromThread},
    {u8("contextType"), nullptr, &contextTypeOf},
};

void contextInitializer(void*, const uint8_t* type, NXContext ctx, uint32_t* count,
                        const NXNamedFunction** table) {
    rec.lastContextType = reinterpret_cast<const char*>(type);
    rec.lastContext = ctx;
    *count = 4;
    *table = kFunctions;
}

void contextFinalizer(NXContext) {
    ++rec.contextFinals;
}

void initializer(void** data, NXContextInitializer* ci, NXContextFinalizer* cf) {
    ++rec.extensionInits;
    *data = nullptr;
    *ci = &contextInitializer;
    *cf = &contextFinalizer;
}

void finalizer(void*) {
    ++rec.extensionFinals;
}

class ExtensionContextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        rec = Recorder{};
        // Registration happens per test and TearDown undoes it, so each test sees a first-time
        // extension init.
        NativeExtensionRegistry::registerExtension(kTestID, &initializer, &finalizer);
    }
    void TearDown() override { NativeExtensionRegistry::unregisterExtension(kTestID); }

    // Records (code, level) of every status event of `context`.
    static void listen(const std::shared_ptr<ExtensionContext>& context, std::vector<std::string>& seen) {
        // seen is captured by reference, so it must outlive any tick that can deliver to this
        // context.
        context->addEventListener(StatusEvent::STATUS, [&seen](Event& e) {
            auto& s = dynamic_cast<StatusEvent&>(e);
            seen.push_back(s.code() + "/" + s.level());
        });
    }
};

TEST_F(ExtensionContextTest, CreationByIdAndTypeAndTheFunctionTable) {
    EXPECT_EQ(ExtensionContext::createExtensionContext("no.such.Extension", "x"), nullptr);

    auto a = ExtensionContext::createExtensionContext(kTestID, "GameCenter");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->call("contextType"), Value("GameCenter"));
    auto b = ExtensionContext::createExtensionContext(kTestID, "Other");
    EXPECT_EQ(rec.extensionInits, 1);  // the extension is initialized once, each context separately
    EXPECT_EQ(rec.lastContextType, "Other");
    EXPECT_NE(a->handle(), b->handle());

    // A name not in the function table throws ArgumentError.
    EXPECT_THROW(a->call("GC_showStandardAchievements"), ArgumentError);
    EXPECT_EQ(a->call("echo"), Value::null());  // a function that returns none reads as null

    a->dispose();
    a->dispose();
    // The second dispose does nothing more: the context finalizer ran once.
    EXPECT_EQ(rec.contextFinals, 1);
    EXPECT_TRUE(a->isDisposed());
    EXPECT_THROW(a->call("echo", 1), Error);
    b.reset();  // dropping the last reference finalizes too
    EXPECT_EQ(rec.contextFinals, 2);

    NativeExtensionRegistry::unregisterExtension(kTestID);
    // Unregistering finalizes the extension itself, once, and later lookups by ID fail.
    EXPECT_EQ(rec.extensionFinals, 1);
    EXPECT_EQ(ExtensionContext::createExtensionContext(kTestID, "GameCenter"), nullptr);
}

TEST_F(ExtensionContextTest, StatusEventsArriveAfterTheCallInSendOrder) {
    auto context = ExtensionContext::createExtensionContext(kTestID, "GameCenter");
    std::vector<std::string> seen;
    listen(context, seen);

    context->call("send", "a", "first");
    context->call("sendFromThread", 3);
    context->call("send", "b", "last");
    EXPECT_TRUE(seen.empty());  // never inside the call that sent them
    Player::instance().tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"a/first", "t0/worker", "t1/worker", "t2/worker", "b/last"}));
    Player::instance().tick();
    // A second tick delivers nothing: each queued event is delivered once.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(ExtensionContextTest, EventsSentFromABackgroundThreadAreDeliveredOnTheMainThread) {
    auto context = ExtensionContext::createExtensionContext(kTestID, "GameCenter");
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    std::vector<std::string> levels;
    context->addEventListener(StatusEvent::STATUS, [&](Event& e) {
        threads.push_back(std::this_thread::get_id());
        levels.push_back(dynamic_cast<StatusEvent&>(e).level());
    });

    // The raw handle lets a plain thread send without touching the ExtensionContext object.
    const NXContext handle = context->handle();
    std::thread worker([handle] {
        for (const char* level : {"one", "two"})
            EXPECT_EQ(NXDispatchStatusEventAsync(handle, u8(""), u8(level)), NX_OK);
    });
    worker.join();
    EXPECT_TRUE(levels.empty());
    Player::instance().tick();
    EXPECT_EQ(levels, (std::vector<std::string>{"one", "two"}));
    // Both listener calls ran on the thread that ticked, though the events came from the worker.
    EXPECT_EQ(threads, (std::vector<std::thread::id>{mainThread, mainThread}));
}

TEST_F(ExtensionContextTest, DisposedContextsGetNothingAndListenerErrorsAreLogged) {
    auto context = ExtensionContext::createExtensionContext(kTestID, "GameCenter");
    const NXContext handle = context->handle();
    std::vector<std::string> seen;
    context->addEventListener(StatusEvent::STATUS, [&](Event& e) {
        seen.push_back(dynamic_cast<StatusEvent&>(e).level());
        if (seen.size() == 1) throw Error("listener failed");
    });
    context->call("send", "", "x");
    context->call("send", "", "y");
    // Created before the tick so it catches what delivery logs.
    LogCapture log;
    Player::instance().tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "y"}));  // the error did not stop the next event
    // The listener's exception ends up in the log and does not escape the tick.
    EXPECT_TRUE(log.contains("listener failed"));

    context->call("send", "", "late");
    context->dispose();
    Player::instance().tick();
    EXPECT_EQ(seen.size(), 2u);  // queued before the dispose, dropped at delivery
    // After dispose the old handle is refused with NX_INVALID_ARGUMENT, the same as a null handle.
    EXPECT_EQ(NXDispatchStatusEventAsync(handle, u8(""), u8("z")), NX_INVALID_ARGUMENT);
    EXPECT_EQ(NXDispatchStatusEventAsync(nullptr, u8(""), u8("z")), NX_INVALID_ARGUMENT);
}

TEST_F(ExtensionContextTest, AContextKeepsReceivingAfterAPlayerReset) {
    auto context = ExtensionContext::createExtensionContext(kTestID, "GameCenter");
    std::vector<std::string> seen;
    listen(context, seen);
    Player::reset();
    context->call("send", "c", "after");
    Player::instance().tick();
    // The context created before the reset still gets its event on the new Player's tick.
    EXPECT_EQ(seen, (std::vector<std::string>{"c/after"}));
}

}  // namespace
