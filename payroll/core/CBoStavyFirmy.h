#pragma once

// The state objects of the open firm that the period state owns and hands out by reference
// (wage-component catalogue, configuration, tariffs, currencies, the logged-in user and the
// state tables); declared here for the headers that only pass them on.
class CAoStavKonfig;
class CBoSlozkyStav;
class CBoStavDefault;
class CBoStavMes;
class CBoStavRozp;
class CBoStavStat;
class CBoStavZps;
class CBoTTarifStav;
class CBoUzivatel;
class CBoValutyStav;
