#pragma once

#include <QString>
#include <QtGlobal>

class CBoFormKontext;

// Gives a new firm the definitions and Czech texts of the built-in wage components: each
// joins the catalogue's built-in attributes of the code with the values fixed for it. Runs in
// the caller's transaction scope under a progress window; the catalogue must not hold the
// firm's definitions yet, so that every answer is the built-in one.
void InitPopisSlozek(const CBoFormKontext& kontext, qint32 firma, const QString& nazev);
