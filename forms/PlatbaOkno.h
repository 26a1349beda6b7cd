#pragma once

class QFormLayout;
class QWidget;

// The control ids that the firm's and the unit's liability payment forms number differently.
struct PlatbaOknoIds
{
    int ucet = 0;
    int ustav = 0;
    int banka = 0;
    int bankaInfo = 0;
    int varSymb = 0;
    int konstSymb = 0;
    int specSymb = 0;
    int zdroj = 0;
    int stred = 0;
    int cinnost = 0;
    int zakazka = 0;
};

// The controls of a liability payment: method with priority, due day with days, the paying
// account and its bank, the symbols and the cost objects, one row each in `formular`.
void VytvoritPlatbaOvladace(QWidget* okno, QFormLayout* formular, const PlatbaOknoIds& ids);

// The shared control ids of the payment rows.
inline constexpr int kIdPlatbaNazev = 2230;
inline constexpr int kIdPlatbaZpusob = 2231;
inline constexpr int kIdPlatbaDny = 2232;
inline constexpr int kIdPlatbaSplatnost = 2233;
inline constexpr int kIdPlatbaPriorita = 2234;
