#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sevenfold {

class DataValue;
class DataInt;

/// Values are shared: a list, a link and a control may all hold the same one.
using DataPtr = std::shared_ptr<DataValue>;

/// Receives the changes of the values that it subscribed to. An observer that goes away leaves its values by
/// itself, so a value never calls one that is gone.
class IDataObserver {
public:
    virtual void OnDataChanged(DataValue& value) = 0;

protected:
    IDataObserver() = default;
    // A copy observes nothing until it subscribes itself.
    IDataObserver(const IDataObserver& /*other*/) {}
    IDataObserver& operator=(const IDataObserver& /*other*/) { return *this; }
    virtual ~IDataObserver();

private:
    friend class DataValue;
    std::vector<DataValue*> m_subjects;
};

/// An observable value: the one shape that controls, conditions and sounds bind to, whatever the value holds.
///
/// Every mutator changes the state completely and then tells the observers, synchronously and in the order they
/// subscribed; an observer reading the value sees the new state. The indexed views address an element of a list;
/// kinds without elements ignore the index. Callers holding the index -1 ("the whole value") use the index-less
/// forms.
class DataValue : public std::enable_shared_from_this<DataValue> {
public:
    DataValue() = default;
    DataValue(const DataValue&) = delete;
    DataValue& operator=(const DataValue&) = delete;
    virtual ~DataValue();

    virtual void SetValue(int intval) = 0;
    virtual void SetValue(std::string_view strval) = 0;
    virtual void SetValue(const DataValue& data) = 0;
    virtual std::string GetValueAsString() const = 0;
    virtual std::string GetValueAsString(int index) const = 0;
    virtual int GetValueAsInteger() const = 0;
    virtual int GetValueAsInteger(int index) const = 0;
    virtual DataPtr GetDataValue() const = 0;
    virtual DataPtr GetDataValue(int index) const = 0;

    /// Adds an observer; one that is already there is not added again. Subscribing does not call it.
    void Subscribe(IDataObserver& observer);
    void NotifyObservers();

    explicit operator int() const { return GetValueAsInteger(); }

    /// `defaultResult` without a value, the whole value for a negative index, else the element.
    static int GetInt(const DataValue* dataval, int index, int defaultResult);
    /// Flips a switch (1 when it was 0 or less, else 0), telling its observers; true when it is now on.
    static bool ToggleAsBoolean(DataInt& dataInt);

protected:
    /// This value as a shared handle. A value that is not held by a shared handle (a member, a static) gives a
    /// handle that does not own it.
    DataPtr Self() const;

private:
    friend class IDataObserver;
    void Detach(IDataObserver* observer);

    // Created by the first subscription: most values are never observed.
    std::unique_ptr<std::vector<IDataObserver*>> m_observers;
    int m_notifying = 0;
    bool m_detached = false;
};

/// The value's integer plus `amount`, as a plain integer.
inline int operator+(const DataValue& value, int amount) { return value.GetValueAsInteger() + amount; }

}  // namespace sevenfold
