#pragma once

// A closed month shown with the corrections made after its payment: its items and net wage are
// the corrected ones, while what was paid out is the month as it was closed. Both pay-slip
// layouts say which net was paid and by how much the corrections, settled in the later months,
// changed it, so that the two figures never stand side by side unexplained.

#include <QtGlobal>
#include <optional>

class CBoMzdyStroj;
class CBoPracMes;

// The texts of the two figures: "Vyplacená čistá mzda" and "Oprava po výplatě".
inline constexpr int kTextCistaVyplacena = 48502;
inline constexpr int kTextOpravaPoVyplate = 48503;

struct COpravaPoVyplate
{
    // The net wage with the wage compensations as the month was paid out, in crowns.
    qint64 cistaVyplacena = 0;
    // The shown (corrected) net wage less the one paid out.
    qint64 oprava = 0;
};

// The paid net wage and the correction of `mesic`, the engine's month of a selected past
// period; none when the month shown is not such a month or the corrections left its net wage
// as it was paid.
std::optional<COpravaPoVyplate> ZjistitOpravuPoVyplate(CBoMzdyStroj& stroj,
                                                       const CBoPracMes& mesic);
