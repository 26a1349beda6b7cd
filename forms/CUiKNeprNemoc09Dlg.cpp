/*
 * Lays out and binds the absence dialog for compensation, sickness, quarantine and work injury.
 * The constructor hands the control tables to the base class, and RegisterControls ties the
 * controls to the controller's members, but only when the component's calculation method is one of
 * the four handled here. Edited values go to the controller through its Zmen methods, while values
 * that are only shown are plain rules. UpdateVlastni locks or disables fields by the absence dates
 * and by what the interval engine allows.
 */
#include "forms/CUiKNeprNemoc09Dlg.h"

#include "common/VypocetCisla.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QLabel>
#include <QPalette>

namespace {

// The methods whose absences this dialog binds: compensation, sickness, quarantine, injury.
bool isNemocMetoda(quint8 metoda)
{
    return metoda == Vypocet::INT_NES07_MINZK || metoda == Vypocet::INT_DAV07_MINZK ||
           metoda == Vypocet::INT_KAR07_MINZK || metoda == Vypocet::INT_NUR07_MINZK;
}

} // namespace

CUiKNeprNemoc09Dlg::CUiKNeprNemoc09Dlg(CBoInterval09& interval, const CBoFormKontext& kontext,
                                       QWidget* parent)
    : CUiKNepr09ZakladDlg(
          kIdd, interval, kontext, parent,
          {{4058, u"Pracovních:", 'e'},
           {kIdKalendarniPred,
            u"Počet dní prac. neschopnosti před začátkem: Počet kalendářních dnů:", 'e'},
           {kIdPracovniPred, u"Počet pracovních dní:", 'e'},
           {kIdHodiny1, u"Počet hodin pro náhradu:", 'e'},
           {kIdHodiny2, u"", 'e'}},
          {{nepr09::kIdTyp, u"Typ:", 'c'},
           {4082, u"Vyměřovací základ:", 'e'},
           {4225, u"Neplatit náhradu za dobu dočasné prac.neschopnosti", 'x'},
           {4226, u"Neposuzovat jako vyloučenou dobu", 'x'},
           {kIdUcast, u"", 's'},
           {4061, u"Náhrada [Kč/jed]:", 'e'},
           {4062, u"Náhrada [Kč]:", 'e'},
           {4060, u"Výdělek:", 'e'},
           {4063, u"", 'e'},
           {kIdNoveHlaseny, u"Nově hlášený případ pracovní neschopnosti", 'x'}})
{
    // The participation in the sickness insurance is always red on the dialog's face colour.
    if (auto* ucast = qobject_cast<QLabel*>(GetDlgItem(this, kIdUcast))) {
        // palette() returns a const reference, so a copy is changed in one role and set back; the
        // label's other colours stay.
        QPalette barvy = ucast->palette();
        barvy.setColor(QPalette::WindowText, QColor(255, 0, 0));
        ucast->setPalette(barvy);
    }
}

void CUiKNeprNemoc09Dlg::RegisterControls()
{
    // The component state is asked only when the context has a time state; without one the method
    // counts as 0.
    const quint8 metoda =
        Kontext().GetCasovyStav() ? Kontext().GetSlozkyStav().GetVypocet(m_kod) : 0;
    if (!isNemocMetoda(metoda)) {
        // Only the cost objects and the attachment button are bound.
        CUiXKontrolaDlg::RegisterControls();
        RegisterNaklady();
        return;
    }
    RegisterZacatek();
    CBoKNeprNemoc09Wiz& d = m_mapa.GetData();
    auto& m = m_mapa;
    // No change callback and the disabled state: the working days are shown here, not typed.
    m.AddRule(4058, 7, &d.m_pracovniDny, nullptr, false, kStavDisabled, 1);
    m.AddZmena(
        kIdKalendarniPred, 7, &d.m_kalendarniDnyPred,
        [](K& k) { return k.ZmenKalendarniDnyPred(k.m_kalendarniDnyPred); }, 0, 1);
    m.AddZmena(
        kIdPracovniPred, 7, &d.m_pracovniDnyPred,
        [](K& k) { return k.ZmenPracovniDnyPred(k.m_pracovniDnyPred); }, 0, 1);
    // No hours are -1: shown and read as an empty field, since the time form of -1 minute
    // ("-0:01") would read back as one minute and pay a compensation nobody entered.
    m.AddZmena(
        kIdHodiny1, 19, &d.m_hodinyNahrady1,
        [](K& k) { return k.ZmenHodinyNahrady1(k.m_hodinyNahrady1); }, 0, 2);
    m.AddZmena(
        kIdHodiny2, 19, &d.m_hodinyNahrady2,
        [](K& k) { return k.ZmenHodinyNahrady2(k.m_hodinyNahrady2); }, 0, 2);
    RegisterDoklad(kZpravaDoklad);
    // The type travels through the 32-bit m_typVolba: the first callback widens the controller's
    // value, the second narrows the choice back to 16 bits, so -1 stays -1 both ways.
    m.AddPrevod(
        nepr09::kIdTyp, 53, &m_typVolba, [this](K& k) { m_typVolba = k.m_typDavky; },
        [this](K& k) { return k.ZmenTypDavky(qint16(m_typVolba)); });
    m.AddRule(4082, 10, &d.m_vymerovaciZaklad, nullptr, false, kStavDisabled);
    // The box exchanges a number and the change method takes a truth value, so any nonzero counts
    // as ticked.
    m.AddZmena(4225, 80, &d.m_neplatit, [](K& k) { return k.ZmenNeplatit(k.m_neplatit != 0); });
    m.AddZmena(4226, 80, &d.m_nevylouceno,
               [](K& k) { return k.ZmenNevylouceno(k.m_nevylouceno != 0); });
    m.AddRule(kIdUcast, 86, &d.m_ucastText);
    m.AddZmena(
        4061, 10, &d.m_nahradaJed, [](K& k) { return k.ZmenNahradaJed(k.m_nahradaJed); }, 0, 2);
    m.AddZmena(
        4062, 10, &d.m_nahrada, [](K& k) { return k.ZmenNahrada(k.m_nahrada); }, 0, 2);
    m.AddZmena(
        4060, 10, &d.m_vydelekZadany, [](K& k) { return k.ZmenVydelek(k.m_vydelekZadany); }, 0, 2);
    m.AddRule(4063, 1, &d.m_vydelekText, nullptr, false, kStavDisabled);
    RegisterKonec(0);
    m.AddZmena(kIdNoveHlaseny, 80, &d.m_novyPripad,
               [](K& k) { return k.ZmenNovyPripad(k.m_novyPripad != 0); });
    RegisterNaklady();
}

void CUiKNeprNemoc09Dlg::UpdateVlastni(CBoKNeprNemoc09Wiz& d)
{
    const CBoInterval09* i = d.GetInterval();
    // Without an engine, or when it allows no continuation, the new-case box is locked.
    m_mapa.SetLocked(kIdNoveHlaseny, !(i && i->IsNavazujeMozne()));
    const bool chybi = ChybiDatum();
    // The order of the tests matters: a missing date settles the answer first, and the engine is
    // asked only when it exists. Both hour boxes follow the one result, so they lock and unlock
    // together.
    const bool hodiny = !chybi && i && i->IsHodinyNahradyMozne();
    m_mapa.SetLocked(kIdHodiny1, !hodiny);
    m_mapa.SetLocked(kIdHodiny2, !hodiny);
    m_mapa.SetDisabled(kIdKalendarniPred, chybi);
    m_mapa.SetDisabled(kIdPracovniPred, chybi);
}
