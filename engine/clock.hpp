#pragma once
// The wall clock as the game reads it (local hour, year), replaceable in tests.
#include <functional>

namespace engine::clock {

int local_hour();  // 0..23
int year();
int month();
int day();

// Tests pin the clock: set_hour(20) makes local_hour() answer 20 until reset().
void set_hour(int hour);
void set_date(int year, int month, int day);
void reset();

}  // namespace engine::clock
