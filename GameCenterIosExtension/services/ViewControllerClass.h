#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace GameCenterIosExtension {

class ViewController;

// A class of view controllers as the object runtime sees it: named methods that answer an integer
// (a Boolean as 0 or 1, or a bit mask), found in the class or inherited from its superclass, which
// can be added, replaced and exchanged while the program runs. Every instance of a class answers
// with the class's methods of the moment.
class ViewControllerClass {
  public:
    using Implementation = std::function<long(ViewController& self)>;
    struct Method {
        Implementation implementation;
        std::string typeEncoding;
    };

    explicit ViewControllerClass(std::string name, std::shared_ptr<ViewControllerClass> superclass = nullptr);

    const std::string& name() const { return name_; }
    const std::shared_ptr<ViewControllerClass>& superclass() const { return superclass_; }

    // The class's own method of that name or an inherited one; none when neither exists.
    std::shared_ptr<Method> instanceMethod(const std::string& selector) const;
    bool hasOwnMethod(const std::string& selector) const;
    // Adds an own method; false (and nothing changes) when the class has its own one already.
    bool addMethod(const std::string& selector, Implementation implementation, std::string typeEncoding);
    // Sets the class's own method, adding it when there is none.
    void replaceMethod(const std::string& selector, Implementation implementation, std::string typeEncoding);

    static Implementation implementationOf(const Method& method);
    static void exchangeImplementations(Method& a, Method& b);

  private:
    std::string name_;
    std::shared_ptr<ViewControllerClass> superclass_;
    std::map<std::string, std::shared_ptr<Method>> methods_;
};

}  // namespace GameCenterIosExtension
