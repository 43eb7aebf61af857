/*
 * Runs countdowns that store a start and a span and derive the time left from the local clock.
 * AdvanceTimes() walks the registry that the constructor and destructor maintain, and Advance()
 * refreshes each running timer, ending it when its time is up. The time left is cached in between,
 * so the read methods show the state of the last advance or start, not of the moment of the call.
 */
#include "data/values/data_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/host.h"

namespace sevenfold {
namespace {

using std::chrono::duration_cast;
using std::chrono::hours;

constexpr int PERMILLE = 1000;
constexpr TimeSpan ONE_DAY = std::chrono::hours{24};
constexpr int64_t MICROS_PER_SECOND = 1'000'000;

std::vector<DataTime*>& Registry() {
    // A function-local static exists from the first timer's constructor on, whatever the order of
    // static initialization, and is destroyed after static timers, whose destructors still use it.
    static std::vector<DataTime*> times;
    return times;
}

// Whole seconds of game time at the last advance.
int& timeLastAdvance() {
    static int value = 0;
    return value;
}

}  // namespace

DataTime::DataTime(int hours, int minutes, int seconds)
    : m_span(std::chrono::hours{hours} + std::chrono::minutes{minutes} + std::chrono::seconds{seconds}) {
    Registry().push_back(this);
}

DataTime::~DataTime() {
    auto& times = Registry();
    // The registry holds plain pointers, so a timer has to take itself out before its memory goes
    // away.
    times.erase(std::remove(times.begin(), times.end(), this), times.end());
}

DataTime& DataTime::FormatAsSeconds() {
    m_secform = true;
    return *this;
}

DataTime& DataTime::SetId(std::string_view value) {
    m_id = value;
    return *this;
}

TimeSpan DataTime::Elapsed() const { return Between(m_start, LocalNow()); }

void DataTime::Start(int seconds) {
    m_span = std::chrono::seconds{seconds};
    Start();
}

void DataTime::Start() {
    m_start = LocalNow();
    m_remain = m_span;
    m_running = true;
    NotifyObservers();
}

void DataTime::StartNoon() {
    // Real time to the next local midnight: 23 or 25 hours on the days the clocks change.
    const date::local_days today = date::floor<date::days>(LocalNow());
    m_start = today;
    m_span = Between(today, today + date::days{1});
    Run();
}

void DataTime::StartNoonUTC(DateTime utcNow) {
    m_span = ONE_DAY;
    // The start is kept as a local reading, so the UTC midnight is converted: in a zone three
    // hours ahead of UTC the day starts at 03:00.
    m_start = UtcToLocal(date::floor<date::days>(utcNow));
    Run();
}

void DataTime::Run() {
    // With a start far enough back this is zero or negative. completed() is then true at once, but
    // the handlers wait for the next Advance().
    m_remain = m_span - Elapsed();
    m_running = true;
    NotifyObservers();
}

void DataTime::Restore(DateTime start) {
    m_start = start;
    Run();
}

void DataTime::Restore(DateTime start, int hours) {
    const TimeSpan span = std::chrono::hours{hours};
    // Checked before any member is touched; a span that ends exactly now counts as over.
    if (Between(start, LocalNow()) >= span) return;
    m_span = span;
    m_start = start;
    Run();
}

void DataTime::StartExtend(int hours) {
    if (!m_running) {
        m_span = std::chrono::hours{hours};
        Start();
        return;
    }
    // The start stays and only the span grows: 3 hours into an 8-hour timer, adding 8 makes a span
    // of 16 hours with 13 left.
    m_span += std::chrono::hours{hours};
    m_remain = m_span - Elapsed();
    NotifyObservers();
}

// The start is kept too, so a later Run() counts the stopped time as elapsed.
void DataTime::Stop() { m_running = false; }

void DataTime::Cancel() {
    // The span and the handlers survive, so Start() without an argument can run the same countdown
    // again.
    m_start = DATE_TIME_MIN;
    m_remain.reset();
    m_running = false;
    NotifyObservers();
}

void DataTime::AddCompleteHandler(TimeHandler handler) { m_handleComplete.push_back(std::move(handler)); }

bool DataTime::countdown() const { return m_running && m_remain && *m_remain > TimeSpan::zero(); }

bool DataTime::completed() const { return m_remain && *m_remain <= TimeSpan::zero(); }

int DataTime::GetDurationHours() const { return static_cast<int>(duration_cast<hours>(m_span).count()); }

// With 90 minutes to go this gives -1; within an hour of the end, on either side, it gives 0.
int DataTime::GetEndHoursFromNow() const { return static_cast<int>(duration_cast<hours>(Elapsed() - m_span).count()); }

int DataTime::GetValueAsInteger() const {
    if (!m_remain || *m_remain <= TimeSpan::zero()) return 0;
    const float share = std::chrono::duration<float>(*m_remain).count() / std::chrono::duration<float>(m_span).count();
    // 2 hours left of 8 give 0.25 and so 250. A start that lies in the future leaves more than the
    // span, which the clamp holds at 1000.
    return static_cast<int>(std::floor(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(PERMILLE)));
}

std::string DataTime::GetValueAsString() const {
    const TimeSpan remain = m_remain.value_or(TimeSpan::zero());
    if (m_secform) {
        const int64_t micros = std::max<int64_t>(remain.count(), 0);
        // Rounds up, so 1.2 seconds show as 2 and "0" appears only when nothing is left.
        return std::to_string((micros + MICROS_PER_SECOND - 1) / MICROS_PER_SECOND);
    }
    if (remain <= TimeSpan::zero()) return std::string(STR_ZEROTIME);
    if (remain < ONE_DAY) {
        const date::hh_mm_ss<TimeSpan> clock{remain};
        return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                           clock.seconds().count());
    }
    // 51 hours 15 minutes split into 2 whole days and a rest of 3 hours 15 minutes.
    const auto days = date::floor<date::days>(remain);
    const date::hh_mm_ss<TimeSpan> clock{remain - days};
    return fmt::format("{}d {}h {}m", days.count(), clock.hours().count(), clock.minutes().count());
}

void DataTime::Advance() {
    if (!m_running) return;
    m_remain = m_span - Elapsed();
    if (*m_remain <= TimeSpan::zero()) {
        // The finished state is set before the handlers run, so that one of them can call Start()
        // on this timer without having the restart overwritten afterwards.
        m_running = false;
        m_remain = TimeSpan::zero();
        // By index: a handler may add another one.
        for (size_t i = 0; i < m_handleComplete.size(); ++i) m_handleComplete[i](*this);
    }
    NotifyObservers();
}

void DataTime::AdvanceTimes() {
    const int whole = static_cast<int>(engine::Host::current().clock().time());
    // Game time only runs backwards when a new host has started its clock afresh.
    if (whole < timeLastAdvance()) timeLastAdvance() = 0;
    // Several frames within one second pass only once. A jump over several seconds also makes a
    // single pass, which is enough because each timer recomputes its time from the clock.
    if (whole <= timeLastAdvance()) return;
    auto& times = Registry();
    // By index, because a handler may create a timer and make the registry reallocate; the new one
    // is reached in this same pass.
    for (size_t i = 0; i < times.size(); ++i) times[i]->Advance();
    timeLastAdvance() = whole;
}

void DataTime::ValidateTimes() {
    auto& times = Registry();
    for (size_t i = 0; i < times.size(); ++i) times[i]->NotifyObservers();
}

const std::vector<DataTime*>& DataTime::Times() { return Registry(); }

}  // namespace sevenfold
