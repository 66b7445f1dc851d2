#pragma once
// A countdown as the online screens show it in numbers: minutes and seconds, "1:30",
// "0:07", a started second counting as whole; never below 0:00.
#include <string>

namespace online {

std::string Texto_Relogio(double segundos);

}  // namespace online
