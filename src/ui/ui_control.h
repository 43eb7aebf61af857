#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "data/values/data_condition.h"
#include "data/values/data_value.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace sevenfold {

class UIScreen;

/// A piece of the interface that shows one observable value of the game, optionally one element of it and
/// optionally gated by a condition. It refreshes (`Validate`) when its value changes, when its element index changes
/// and when its object is enabled, and never polls. Controls are made on existing scene objects by the declaration
/// with `Create<T>(path, value)` between `BeginSetupScreen` and `EndSetupScreen`, then set with chained setters.
class UIControl : public engine::Component, public IDataObserver {
public:
    UIControl() = default;
    /// A copy (of a list element) keeps the settings; `Duplicate` then binds it.
    UIControl(const UIControl& other) : engine::Component(other), IDataObserver(other) {}
    UIControl& operator=(const UIControl&) = delete;

    static void BeginSetupScreen(UIScreen& screen) { g_setupScreen = &screen; }
    static void EndSetupScreen() { g_setupScreen = nullptr; }
    static UIScreen* setupScreen() { return g_setupScreen; }

    /// Adds a `T` to the object at `path` below the screen being declared and binds it to `dataValue`. A path that
    /// is missing from the scene is an error of the declaration, logged with the screen and the path; the control is
    /// then made on an inactive stand-in below the screen, so that the rest of the declaration still runs.
    template <class T>
    static T& Create(std::string_view path, DataPtr dataValue = nullptr);

    UIControl& SetId(int id) {
        m_identifier = id;
        return *this;
    }
    UIControl& SetCondition(std::shared_ptr<const DataCondition> condition) {
        m_dataCondition = std::move(condition);
        return *this;
    }

    void Initialize(UIScreen* screen, DataPtr dataval);
    void InitDataIndex(int index) { m_dataIndex = index; }
    void SetDataIndex(int index);
    int dataIndex() const { return m_dataIndex; }
    int identifier() const { return m_identifier; }
    const DataPtr& dataValue() const { return m_dataValue; }
    const std::shared_ptr<const DataCondition>& dataCondition() const { return m_dataCondition; }
    UIScreen* screen() const { return m_screen; }

    void Show();
    void Hide();
    bool visible() const { return object().active_self(); }
    void visible(bool value);
    engine::RectTransform* rectTransform() const { return GetComponent<engine::RectTransform>(); }
    engine::Object* Find(std::string_view path) const { return object().Find(path); }
    /// The value's text (whole, or at the index); false without a value.
    bool GetDataString(std::string& result) const;

    /// Copies the binding of `original` (screen, value, event, condition; not the index) onto this control.
    virtual void Duplicate(const UIControl& original);

    void OnDataChanged(DataValue& value) override { OnDataChanged(static_cast<const DataValue&>(value)); }
    void OnEnable() override { Validate(); }

    /// Transient mark of `UIScreen::SetState`.
    bool switchHide = false;

protected:
    virtual void OnInitialize() {}
    virtual void OnDataChanged(const DataValue& /*value*/) { Validate(); }
    virtual void OnDataIndexChanged() { Validate(); }
    virtual void Validate() {}

    /// The condition holds for the value at the index; true without a condition.
    bool ConditionHolds() const;
    /// The value's integer, whole or at the index; `fallback` without a value.
    int DataInteger(int fallback) const;

    UIScreen* m_screen = nullptr;
    int m_identifier = -1;
    DataPtr m_dataValue;
    int m_dataIndex = -1;
    std::shared_ptr<const DataCondition> m_dataCondition;

private:
    static inline UIScreen* g_setupScreen = nullptr;
    static engine::Object& FindForSetup(std::string_view path);
};

/// What an interactive control receives from its screen: one record per dispatch. A control that consumes the
/// event sets `captured`; a scrolling list that started to scroll sets `scrolled`, and buttons then drop their press.
struct UIInputEvent {
    enum class InputAction { Press = 0, Drag = 1, Release = 2 };

    UIInputEvent(InputAction action, int x, int y, glm::vec3 world)
        : action(action), screenX(x), screenY(y), posWorld(world) {}

    InputAction action;
    int screenX;
    int screenY;
    glm::vec3 posWorld;
    bool captured = false;
    bool scrolled = false;
};
using InputAction = UIInputEvent::InputAction;

/// A control that the pointer acts on. Its screen offers it press, drag and release in `inputOrder`, lowest first.
class UIInteractive : public UIControl {
public:
    UIInteractive() = default;
    UIInteractive(const UIInteractive& other) = default;

    virtual bool IsInputActive() const { return is_active_and_enabled(); }
    virtual int inputOrder() const { return 0; }
    void HandleInputAction(UIInputEvent& event);
    /// The world point lies in the control's rectangle (edges included).
    bool IsInsideRect(const glm::vec3& world) const;
    static bool IsInsideRect(const engine::Object& area, const glm::vec3& world);

protected:
    /// Registers the control with its screen.
    void OnInitialize() override;
    virtual void OnPress(UIInputEvent& event) = 0;
    virtual void OnDrag(UIInputEvent& event) = 0;
    virtual void OnRelease(UIInputEvent& event) = 0;
};

template <class T>
T& UIControl::Create(std::string_view path, DataPtr dataValue) {
    T& control = FindForSetup(path).AddComponent<T>();
    control.Initialize(g_setupScreen, std::move(dataValue));
    return control;
}

}  // namespace sevenfold
