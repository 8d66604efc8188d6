#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The controls a container owns, for the backends whose controls are objects of
// their own (Win32, web): Container is the backend's TWinControl, which derives
// from this after its TControl (Control), so that the children go before it does.
template <class Container, class Control>
class TChildControls {
public:
    // Creates a child control; the container owns it.
    template <class C>
    C* Add(std::string name)
    {
        auto child = std::make_unique<C>(static_cast<Container*>(this), std::move(name));
        C* made = child.get();
        children_.push_back(std::move(child));
        return made;
    }

    const std::vector<std::unique_ptr<Control>>& Controls() const { return children_; }

    // Every control inside, parents before their children (ForEachControl).
    std::vector<Control*> AllInside() const
    {
        std::vector<Control*> all;
        ForEachControl([&](Control* control) { all.push_back(control); });
        return all;
    }

    // Calls visit(control) for every control inside, parents before their children,
    // each parent's in the order they were made.
    template <class F>
    void ForEachControl(F visit) const
    {
        for (const auto& child : children_) {
            visit(child.get());
            if (auto* container = dynamic_cast<const Container*>(child.get()))
                container->ForEachControl(visit);
        }
    }

protected:
    TChildControls() = default;
    ~TChildControls() = default;

private:
    std::vector<std::unique_ptr<Control>> children_;
};

// The top-level control that a control is in, its form: the last of its parents.
template <class Control>
Control& TopLevelOf(Control& control)
{
    Control* top = &control;
    while (top->Parent())
        top = top->Parent();
    return *top;
}
