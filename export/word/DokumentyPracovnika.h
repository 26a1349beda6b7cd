#pragma once

#include "common/CAoSestParam.h"
#include "export/word/CAoAutomatMsWord.h"

#include <QString>
#include <optional>
#include <vector>

class CAoAutomatPrac;
class CAoPracPomerS;
class CBoCasovyStav;

// The employee document commands 58001 to 58999: each stands for the logged-in user's
// document definition of code command - 47001 (11000 to 11998), a .docx template filled for
// the employee open in the payroll engine.
namespace DokumentyPracovnika {

constexpr int kPrvniPrikaz = 58001;
constexpr int kPosledniPrikaz = 58999;
constexpr int kPosunKodu = 47001;

inline bool IsPrikaz(int prikaz)
{
    return prikaz >= kPrvniPrikaz && prikaz <= kPosledniPrikaz;
}

// One offered document: its command and the first line of its title.
struct Polozka
{
    int prikaz = 0;
    QString text;
    bool operator==(const Polozka&) const = default;
};

// The user's document definitions in the order of their codes.
std::vector<Polozka> Nabidka(const CAoSestParamMap& definice);
// Those of them that their definition offers on the employee page `pohled` (the basic data
// 44082, a relation page, the personal data 44138, the pay slip 44135); another view gets none.
std::vector<Polozka> Nabidka(const CAoSestParamMap& definice, int pohled);
// The definition of a command; null for none.
const CAoSestParam* Definice(const CAoSestParamMap& definice, int prikaz);

// The firm's texts from the period state and the open employee's from its engine.
CAoAutomatPrac Zaznam(const CBoCasovyStav& stav);

// The relation pages add the texts of their stored relation `cisloPp` in the period in use
// (its dates, job, working time and amounts). A relation not stored yet adds what its form
// `neulozeny` holds: its start and end dates and its job classification with the code's name;
// without a form it adds nothing.
void DoplnitPomer(CAoAutomatPrac& prac, const CBoCasovyStav& stav, quint16 cisloPp,
                  const CAoPracPomerS* neulozeny = nullptr);

// What the clerk is told after a document: the success text (7770) and the path, or the
// failure text (7771) followed by the reasons.
struct Vysledek
{
    int vysledek = 0;
    QString cesta;
    QString zprava;
};

// Fills the document of the command for the record; none when the user has no such
// definition (the command then does nothing).
std::optional<Vysledek> Vytvorit(int prikaz, const CAoSestParamMap& definice,
                                 const CAoAutomatPrac& prac,
                                 CAoAutomatMsWord::OtazkaPrepsat otazka);

} // namespace DokumentyPracovnika
