#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

class CAoAdresa;
class CAoSeznamVarovani;

// The address fields a check is given; a field that is not given is not checked.
struct CAoAdresaKontrola
{
    std::optional<QString> obec = std::nullopt;
    std::optional<quint16> cisdom_hod = std::nullopt;
    std::optional<QString> ulice = std::nullopt;
    std::optional<quint16> cisor_hod = std::nullopt;
    std::optional<QChar> cisor_pis = std::nullopt;
    std::optional<QString> psc = std::nullopt;
    std::optional<bool> trv_adr_prac = std::nullopt;
};

// Result codes of the checks (string-table ids).
namespace KontrolaAdresyKod {
constexpr int kChybiObec = 15283;
constexpr int kCisloDomuMimoRozsah = 10109;
constexpr int kPscMimoRozsah = 10094;
constexpr int kCisloOrientBezUlice = 15287;
constexpr int kCisloOrientMimoRozsah = 15286;
constexpr int kPismenoBezCisla = 15288;
constexpr int kPismenoMimoRozsah = 15289;
constexpr int kChybiPriznakTrvale = 15290;
constexpr int kTrvalouNelzeZrusit = 15281;
} // namespace KontrolaAdresyKod

// The check of a form controller: the municipality is required. Returns the first error, or
// else the number of warnings pending on the controller (also those pending before the call).
int KontrolaAdresy(CAoSeznamVarovani& kontroler, const CAoAdresaKontrola& adresa);

// The payroll engine's check of an employee's address: without `plna` the municipality is
// only checked when given and the orientation number and its letter not at all; with `plna`
// and a stored address the permanent flag is checked too. Returns the first error, or the
// initial result when no warning was raised, or the engine's pending warnings (low 8 bits).
int KontrolaAdresyStroje(CAoSeznamVarovani& stroj, const CAoAdresa* ulozena, bool plna,
                         const CAoAdresaKontrola& adresa, int pocatecniVysledek = 0);
