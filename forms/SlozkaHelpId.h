#pragma once

#include <QtGlobal>

class CBoFormKontext;

// The help topic of a wage component's entry form: the component's own topic for the benefit
// and tax methods, whose forms differ by component, else the topic of its calculation method.
int GetSlozkaHelpId(quint16 kod, int zpusobVypoctu);
// The same with the method from the catalogue of the form's period (method 0 without one).
int GetSlozkaHelpId(quint16 kod, const CBoFormKontext& kontext);
