#pragma once

#include <functional>

class CBoCasovyStav;

// Runs one write of the period state's rows in a transaction scope of that state's data set: a
// failure rolls the scope back (the whole transaction, as every scope does) and is passed on to
// the caller, so a write of several rows lands whole or not at all. Without a period state or
// its data set the write runs as it is (the rows' writes then store nothing).
void ZapisVeScope(CBoCasovyStav* stav, const std::function<void()>& zapis);
