#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace sevenfold {

/// The one channel through which the interface tells the game that the player did something. Every event ever made
/// lives for the process in `EVENTS`, and its identifier is the number of events made before it, so the order in
/// which the declaration makes them fixes their identifiers. Controls carry the identifier and fire through
/// `Invoke`, which calls the handlers in the order they subscribed.
class UIEvent {
public:
    using UIHandler = std::function<void(int param)>;

    /// Appends a new event to `EVENTS`; it lives as long as the process.
    UIEvent();
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    int eventId() const { return m_eventId; }
    operator int() const { return m_eventId; }  // NOLINT(google-explicit-constructor): events are passed as ids

    /// There is no removal: handlers stay for the life of the process.
    void AddHandler(UIHandler handler) { m_handler.push_back(std::move(handler)); }

    /// Calls the handlers of event `id` with `param`; a bad or unsubscribed identifier is logged and does nothing.
    static void Invoke(int id, int param);
    /// The number of events made so far.
    static int Count();

private:
    std::vector<UIHandler> m_handler;
    int m_eventId;
};

}  // namespace sevenfold
