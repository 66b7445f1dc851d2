/*
 * Answers with the system's local time unless a value has been pinned. A negative field means not
 * pinned, and the hour is held apart from the date, so pinning one leaves the other real.
 */
#include "engine/clock.hpp"

#include <ctime>

namespace engine::clock {
namespace {
int g_hour = -1, g_year = -1, g_month = -1, g_day = -1;
std::tm now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

int local_hour() { return g_hour >= 0 ? g_hour : now().tm_hour; }
int year() { return g_year >= 0 ? g_year : now().tm_year + 1900; }
int month() { return g_month >= 0 ? g_month : now().tm_mon + 1; }
int day() { return g_day >= 0 ? g_day : now().tm_mday; }
void set_hour(int hour) { g_hour = hour; }
void set_date(int y, int m, int d) { g_year = y, g_month = m, g_day = d; }
void reset() { g_hour = g_year = g_month = g_day = -1; }

}  // namespace engine::clock
