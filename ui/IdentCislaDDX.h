#pragma once

#include <QString>

class CAoCisloOrient;
class CDataExchange;

// Exchange of identification numbers with edit controls under the common exchange contract:
// on save the control's text (at most 31 characters) is parsed and a refused text shows the
// routine's message and fails the exchange; on load the value's text is shown.

// Message 6998 "Políčko je určeno pro zadání orientačního čísla domu (100a)!". An emptied edit
// clears the number and its letter.
void DDX_CisloOrient(CDataExchange* pDX, int nIDC, CAoCisloOrient& cislo);
// Message 6993 "Políčko je určeno pro zadání Poštovního směrovacího čísla (PSČ)!".
void DDX_Psc(CDataExchange* pDX, int nIDC, QString& psc);
// Message 6996; the birth number is stored without "/".
void DDX_RodneCislo(CDataExchange* pDX, int nIDC, QString& rodneCislo);
