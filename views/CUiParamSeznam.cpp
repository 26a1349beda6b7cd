/*
 * Lets a parameter list show a month of its own and change it by command, from a menu or from the
 * main window. A command first gets a state, from the derived list and then from the period rules
 * here, and OnCommand runs it only when that state is positive. A change of month is first stored
 * in the list and then announced through UpdateAllViews, so the refresh already sees the new
 * month. The context menu takes its enabled and checked marks from the same state methods.
 */
#include "views/CUiParamSeznam.h"

#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "ui/PrikazVyzva.h"
#include "views/IParamSeznamDokument.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

constexpr int kParamArchivRokText = 5936;
const char* const kParamMesice[] = {"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
                                    "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};

} // namespace

// The offset from the first id of a group is the index into the names: 44311 - 44309 = 2 gives
// "Březen", and 44323 - 44321 = 2 gives "Březen min.".
QString TextPrikazuMesice(int commandId)
{
    if (commandId >= CUiParamSeznam::kCmdMesicPrvni &&
        commandId < CUiParamSeznam::kCmdMesicMinulyPrvni)
        return QString::fromUtf8(kParamMesice[commandId - CUiParamSeznam::kCmdMesicPrvni]);
    if (commandId >= CUiParamSeznam::kCmdMesicMinulyPrvni &&
        commandId <= CUiParamSeznam::kCmdMesicPosledni)
        return QString::fromUtf8(kParamMesice[commandId - CUiParamSeznam::kCmdMesicMinulyPrvni]) +
               QStringLiteral(" min.");
    return {};
}

CUiParamSeznam::CUiParamSeznam(CZulpasListHost* host, IParamSeznamDokument& dokument,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(host, parent, kontext), m_dokument(dokument)
{
}

bool CUiParamSeznam::IsAktualniZobrazeno() const
{
    return GetZobrazeneObdobi() == Kontext().GetAktualniObdobi();
}

bool CUiParamSeznam::MaPravoZmen() const
{
    return (Kontext().GetUzivatel().GetPrava() & 0x04) != 0;
}

// Compares the period chosen in the context, not the month this list shows; IsAktualniZobrazeno
// answers for the latter.
bool CUiParamSeznam::IsBezMinulehoObdobi() const
{
    return Kontext().GetObdobi() == Kontext().GetAktualniObdobi();
}

bool CUiParamSeznam::OnCommand(int commandId)
{
    const std::optional<int> stav = GetCommandState(commandId);
    if (!stav)
        return false;
    // A greyed command counts as served, so the caller does not offer it to anyone else.
    if (*stav <= 0)
        return true;
    if (OnListCommand(commandId))
        return true;
    // A command of the list that it leaves to the document (its return to the form) goes on.
    if (!IsPrikazObdobi(commandId))
        return false;
    if (commandId == kCmdPritomnost) {
        const CAoObdobi& aktualni = Kontext().GetAktualniObdobi();
        SetObdobi(aktualni.mesic, aktualni.rok);
        // The archive year has to go as well, otherwise obdobiPrikazu would keep resolving the
        // month commands to that year.
        SetArchivRok(0);
        m_dokument.UpdateAllViews();
    } else if (commandId >= kCmdMesicPrvni && commandId <= kCmdMesicPosledni) {
        onObdobi(commandId);
    } else if (commandId >= kCmdArchivPrvni && commandId <= kCmdArchivPosledni) {
        onArchivRok(commandId);
    }
    return true;
}

std::optional<int> CUiParamSeznam::GetCommandState(int commandId) const
{
    // The derived list answers first, so it can grey the period commands by returning 0 for them.
    if (const std::optional<int> stav = GetListCommandState(commandId))
        return stav;
    if (commandId == kCmdHistorie)
        return 1;
    if (commandId == kCmdZpet)
        return 0;
    if (commandId == kCmdPritomnost)
        return IsAktualniZobrazeno() ? 0 : 1;
    if (commandId >= kCmdMesicPrvni && commandId <= kCmdMesicPosledni) {
        const CAoObdobi obdobi = obdobiPrikazu(commandId);
        return isObdobiPovolene(obdobi) && !(obdobi == GetZobrazeneObdobi()) ? 1 : 0;
    }
    // Enabled for each of the ten years; whether the year is available is decided only in
    // onArchivRok.
    if (commandId >= kCmdArchivPrvni && commandId <= kCmdArchivPosledni)
        return 1;
    return std::nullopt;
}

bool CUiParamSeznam::IsCommandChecked(int commandId) const
{
    if (commandId == kCmdPritomnost)
        return IsAktualniZobrazeno();
    if (commandId >= kCmdMesicPrvni && commandId <= kCmdMesicPosledni)
        return obdobiPrikazu(commandId) == GetZobrazeneObdobi();
    // The inverse of the calculation in onArchivRok: with the current year 2024 and archive year
    // 2022 the checked command is 44054 + (2024 - 1 - 2022) = 44055. Zero means that no archive
    // year is chosen.
    if (commandId >= kCmdArchivPrvni && commandId <= kCmdArchivPosledni)
        return GetArchivRok() != 0 &&
               commandId ==
                   kCmdArchivPrvni + (Kontext().GetAktualniObdobi().rok - 1 - GetArchivRok());
    return false;
}

// Turns a month command into a period. In 2024 without an archive year, 44311 gives 3/2024 and
// 44323 gives 3/2023; with archive year 2020 both give 3/2020.
CAoObdobi CUiParamSeznam::obdobiPrikazu(int commandId) const
{
    const quint16 rok = Kontext().GetAktualniObdobi().rok;
    if (commandId < kCmdMesicMinulyPrvni) {
        const quint16 zakladni = GetArchivRok() != 0 ? GetArchivRok() : rok;
        return CAoObdobi(quint8(commandId - kCmdMesicPrvni + 1), zakladni);
    }
    // With an archive year both groups of months refer to it.
    const quint16 minuly = GetArchivRok() != 0 ? GetArchivRok() : quint16(rok - 1);
    return CAoObdobi(quint8(commandId - kCmdMesicMinulyPrvni + 1), minuly);
}

// Both limits are inclusive: the starting period and the current one may be shown. Without a
// period state no month is allowed.
bool CUiParamSeznam::isObdobiPovolene(const CAoObdobi& obdobi) const
{
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    return stav && !obdobi.IsBefore(stav->GetObdobiZacatek()) &&
           !obdobi.IsAfter(stav->GetAktualni());
}

void CUiParamSeznam::onObdobi(int commandId)
{
    const CAoObdobi obdobi = obdobiPrikazu(commandId);
    if (!isObdobiPovolene(obdobi))
        return;
    SetObdobi(obdobi.mesic, obdobi.rok);
    m_dokument.UpdateAllViews();
}

void CUiParamSeznam::onArchivRok(int commandId)
{
    // The first archive command is one year back: in 2024, 44054 gives 2023 and 44063 gives 2014.
    const quint16 rok =
        quint16(Kontext().GetAktualniObdobi().rok - (commandId - (kCmdArchivPrvni - 1)));
    if (rok == GetArchivRok())
        return;
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    // December decides for the whole year: when it is not available, neither the archive year nor
    // the shown month changes.
    const CAoObdobi prosinec(12, rok);
    if (!stav || !stav->IsMinuleObdobiDostupne(prosinec))
        return;
    SetArchivRok(rok);
    SetObdobi(prosinec.mesic, prosinec.rok);
    m_dokument.UpdateAllViews();
}

void CUiParamSeznam::PridatPrikaz(QMenu& menu, int commandId, const QString& text)
{
    QAction* akce = menu.addAction(text);
    akce->setData(commandId);
    NastavitVyzvuPrikazu(*akce, commandId);
    // A command without a state is greyed just like one with state 0.
    akce->setEnabled(GetCommandState(commandId).value_or(0) > 0);
    if (IsCommandChecked(commandId)) {
        akce->setCheckable(true);
        akce->setChecked(true);
    }
}

QString CUiParamSeznam::GetTextObdobi(int commandId) const
{
    if (commandId == kCmdPritomnost)
        return QStringLiteral("Návrat do přítomnosti");
    return TextPrikazuMesice(commandId);
}

void CUiParamSeznam::PridatObdobiMenu(QMenu& menu)
{
    PridatPrikaz(menu, kCmdPritomnost, GetTextObdobi(kCmdPritomnost));
    QMenu* mesice = menu.addMenu(QStringLiteral("Měsíc"));
    for (int m = 0; m < 12; ++m)
        PridatPrikaz(*mesice, kCmdMesicPrvni + m, TextPrikazuMesice(kCmdMesicPrvni + m));
    mesice->addSeparator();
    for (int m = 0; m < 12; ++m)
        PridatPrikaz(*mesice, kCmdMesicMinulyPrvni + m,
                     TextPrikazuMesice(kCmdMesicMinulyPrvni + m));
    QMenu* archiv = menu.addMenu(QStringLiteral("Archiv"));
    const int rok = Kontext().GetCasovyStav() ? Kontext().GetAktualniObdobi().rok : 0;
    for (int i = 1; i <= 10; ++i) {
        // The stored text carries a printf-style placeholder, which is replaced by the year padded
        // to four digits.
        QString text = platform::tr(kParamArchivRokText + i);
        text.replace(QStringLiteral("%04.4i"),
                     QStringLiteral("%1").arg(rok - i, 4, 10, QLatin1Char('0')));
        PridatPrikaz(*archiv, kCmdArchivPrvni + i - 1, text);
    }
}

void CUiParamSeznam::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    PredavatVyzvyMenu(menu, this);
    for (const auto& [id, text] : GetPrikazy()) {
        if (id == 0)
            menu.addSeparator();
        else
            PridatPrikaz(menu, id, text);
    }
    menu.addSeparator();
    PridatObdobiMenu(menu);
    // The choice goes through OnCommand, which asks for the state again; closing the menu without
    // a choice gives null and runs nothing.
    if (QAction* vybrana = menu.exec(event->globalPos()))
        OnCommand(vybrana->data().toInt());
}

bool CUiParamSeznam::IsPrikazObdobi(int commandId)
{
    return (commandId >= kCmdPritomnost && commandId <= kCmdMesicPosledni) ||
           (commandId >= kCmdArchivPrvni && commandId <= kCmdArchivPosledni) ||
           commandId == kCmdHistorie || commandId == kCmdZpet;
}

void CUiParamSeznam::UpravitSPosunem(const std::function<int()>& upravit)
{
    constexpr int kDalsi = 900;
    constexpr int kPredchozi = 901;
    for (;;) {
        // The selection is read anew in each round, because the edit may have refreshed the list;
        // with no row selected the walk ends.
        const int radek = GetSelectedRow();
        if (radek < 0)
            return;
        const int vysledek = upravit();
        if (vysledek != kDalsi && vysledek != kPredchozi)
            return;
        // Counted from the row selected before the form opened: from row 4, result 900 leads to
        // row 5 and 901 to row 3. Past either end of the list the walk stops.
        const int dalsi = vysledek == kDalsi ? radek + 1 : radek - 1;
        if (dalsi < 0 || dalsi >= topLevelItemCount())
            return;
        setCurrentItem(topLevelItem(dalsi));
        scrollToItem(topLevelItem(dalsi));
    }
}
