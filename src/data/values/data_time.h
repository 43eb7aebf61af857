#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/values/data_value.h"
#include "data/values/date_time.h"

namespace sevenfold {

/// A countdown against the device's local clock: gift and boost timers, daily resets, the battle flow's delays.
/// Spans are real time, so an 8-hour boost lasts 8 hours also across a change to summer time, and a daily timer
/// ends at midnight.
///
/// The time left is always worked out again from the clock and the start, so a timer runs on while the game
/// sleeps and completes at the first advance after its end. Every timer joins one registry; `AdvanceTimes`,
/// called first in each frame, moves them all once per whole second of game time, calling completion handlers in
/// the order they were added (timers in the order they were made) and then telling each timer's observers.
/// Its integer view is the share of time left in thousandths, for progress bars.
class DataTime : public DataValue {
public:
    using TimeHandler = std::function<void(DataTime& timer)>;

    DataTime(int hours, int minutes, int seconds);
    ~DataTime() override;

    /// Set-up, chained at declaration.
    DataTime& FormatAsSeconds();
    DataTime& SetId(std::string_view value);
    const std::string& id() const { return m_id; }
    void id(std::string_view value) { m_id = value; }

    void Start(int seconds);
    void Start();
    /// A day that ends at the next local midnight.
    void StartNoon();
    /// A day that ends at the next UTC midnight after `utcNow`.
    void StartNoonUTC(DateTime utcNow);
    /// Counts on from the kept start and span.
    void Run();
    void Restore(DateTime start);
    /// Runs `hours` from `start` unless that ended already, in which case the timer is left as it is.
    void Restore(DateTime start, int hours);
    /// Adds `hours` to a running timer, or starts one of `hours`.
    void StartExtend(int hours);
    /// Freezes the time left, silently.
    void Stop();
    /// Back to never started.
    void Cancel();
    void AddCompleteHandler(TimeHandler handler);

    /// Running with time left.
    bool countdown() const;
    /// Started and run out.
    bool completed() const;
    int GetDurationHours() const;
    DateTime GetStartTime() const { return m_start; }
    DateTime GetEndTime() const { return After(m_start, m_span); }
    /// Whole hours from the end to now, toward zero: negative while the end lies ahead.
    int GetEndHoursFromNow() const;

    void SetValue(int /*intval*/) override {}
    void SetValue(std::string_view /*strval*/) override {}
    void SetValue(const DataValue& /*data*/) override {}
    /// "05:07:09" below a day, "2d 3h 15m" from a day, "00:00:00" when none is left; whole seconds up in the
    /// seconds form.
    std::string GetValueAsString() const override;
    std::string GetValueAsString(int /*index*/) const override { return GetValueAsString(); }
    int GetValueAsInteger() const override;
    int GetValueAsInteger(int /*index*/) const override { return GetValueAsInteger(); }
    DataPtr GetDataValue() const override { return Self(); }
    DataPtr GetDataValue(int /*index*/) const override { return Self(); }

    static void AdvanceTimes();
    /// Tells the observers of every timer, in registry order.
    static void ValidateTimes();
    /// Every timer alive, in the order they were made.
    static const std::vector<DataTime*>& Times();

    static constexpr std::string_view STR_ZEROTIME = "00:00:00";

private:
    void Advance();
    TimeSpan Elapsed() const;

    TimeSpan m_span{};
    DateTime m_start = DATE_TIME_MIN;
    // None: never started, or cancelled.
    std::optional<TimeSpan> m_remain;
    bool m_running = false;
    bool m_secform = false;
    std::vector<TimeHandler> m_handleComplete;
    std::string m_id;
};

}  // namespace sevenfold
