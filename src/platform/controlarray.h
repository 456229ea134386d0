// Control arrays: element 0 is designed with the window; further elements
// are loaded at run time as copies of element 0's design, hidden.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/errors.h"

namespace vb {

class Form;

template <class T>
class ControlArray {
public:
    ControlArray(Form* form, const QString& name) : form_(form), name_(name)
    {
        items_.push_back(std::make_unique<T>(form, name, 0));
    }

    // The element; raises 340 when it is not loaded.
    T& operator()(int index) const
    {
        if (!Exists(index))
            Raise(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return *items_[static_cast<size_t>(index)];
    }
    T& operator[](int index) const { return (*this)(index); }

    bool Exists(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < items_.size() && items_[static_cast<size_t>(index)];
    }

    // Loads element `index` as a hidden copy of element 0; raises 360 when it exists.
    T& Load(int index)
    {
        if (index < 0)
            Raise(errSubscriptOutOfRange);
        if (Exists(index))
            Raise(360, QStringLiteral("Object already loaded"));
        if (items_.size() <= static_cast<size_t>(index))
            items_.resize(static_cast<size_t>(index) + 1);
        auto element = std::make_unique<T>(form_, name_, index);
        element->CopyDesignFrom(*items_[0]);
        items_[static_cast<size_t>(index)] = std::move(element);
        return *items_[static_cast<size_t>(index)];
    }

    // Unloads a loaded element (element 0 cannot be unloaded).
    void Unload(int index)
    {
        if (index == 0 || !Exists(index))
            Raise(errInvalidProcedureCall);
        items_[static_cast<size_t>(index)].reset();
        while (items_.size() > 1 && !items_.back())
            items_.pop_back();
    }

    int UBound() const { return static_cast<int>(items_.size()) - 1; }
    int Count() const
    {
        int n = 0;
        for (auto& i : items_)
            n += i ? 1 : 0;
        return n;
    }
    const QString& Name() const { return name_; }
    T& Design() const { return *items_[0]; }

private:
    Form* form_;
    QString name_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace vb
