#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "common/CBoSrazkaS.h"
#include "common/VypocetCisla.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The user's access: 0 full, 1 read-only, 3 denied. Rights bits of the user: 0x02 own
// departments (employee data writable), 0x04 administrator (configuration writable), 0x20
// health-insurance referent (only its two views writable); 0xFF without a login.

namespace {

constexpr quint8 kPristupZamestnanci = 0x02;
constexpr quint8 kPristupSprava = 0x04;
constexpr quint8 kPristupReferentZP = 0x20;

// The views a health-insurance referent may change: tax and insurance, and the health
// insurer's change notices.
bool PristupReferentZP(int viewId)
{
    return viewId == 44133 || viewId == 44183;
}

// The component lists, where the built-in codes may not be deleted.
bool PristupSeznamSlozek(int viewId)
{
    return (viewId >= 44160 && viewId <= 44162) || viewId == 44165;
}

int PristupHorsi(int a, int b)
{
    return std::max(a, b);
}

// A flag word's bits mean what each code makes of them. Bit 0x02 of a tax or insurance item
// marks a value the month computes ("Vypočteno"), which the clerk may only read; elsewhere the
// bit means other things (a deduction always carries it, the working-regime item 6000 holds
// the relation's crediting rules in those bits), and their forms decide what may be typed.
// The monthly lists whose items bulk processing inserts, changes and deletes.
constexpr int kSeznamyHromadne[] = {44140, 44141, 44133, 44510, 44134};

bool PristupVypocteno(quint16 kod, quint32 flags)
{
    return kod >= 3000 && kod <= 3999 && (flags & 0x02);
}

// The commands that carry the firm's data out of the program or read data into it: every
// list's file import and export, the batch import, the firm's and the employees' exchange
// files, the archive and its restore, the savings bank's exchange of accounts, the exchange
// rates' and coefficients' files and the report data's export into a database. They hold
// birth numbers, accounts and amounts of every employee, whatever the units of the user, and
// are kept to who administers the firm's data.
bool PristupVymenaDat(int prikaz)
{
    switch (prikaz) {
    case CZulpas40Doc::kPrikazImportDat:
    case CZulpas40Doc::kPrikazImportDavka:
    case 44252:
    case 44399:
    case CZulpas40Doc::kPrikazImportFirmy:
    case CZulpas40Doc::kPrikazExportFirmy:
    case CZulpas40Doc::kPrikazArchivace:
    case CZulpas40Doc::kPrikazObnova:
    case CZulpas40Doc::kPrikazNastrojeCS:
    case CZulpas40Doc::kPrikazExportCS:
    case CZulpas40Doc::kPrikazImportCS:
    case 44407:
    case 44408:
    case 44409:
    case 44410:
    case 44411:
    case CZulpas40Doc::kPrikazExportPracovniku:
    case 44482:
        return true;
    default:
        return false;
    }
}

} // namespace

CZulpas40Doc::DruhPohledu CZulpas40Doc::GetDruhPohledu(int viewId)
{
    switch (viewId) {
    case 44082:
    case 44138:
    case 44087:
    case 44143:
    case 44086:
    case 44142:
    case 44144:
    case 44139:
    case 44485:
    case 44136:
    case 44484:
    case 44088:
    case 44089:
    case 44471:
    // The employee's registrations for the social security administration.
    case 44190:
    case 44191:
    case 44140:
    case 44141:
    case 44133:
    case 44134:
    case 44510:
    case 44085:
    case 44135:
    case 44137:
    case 44192:
    case 44183:
    case 44131:
    case 44128:
    // The employee selection: its commands change employees' data.
    case 44132:
    case 44182:
        return DruhPohledu::Zamestnanec;
    case 44154:
    case 44167:
    case 44466:
    case 44168:
    case 44164:
    case 44177:
    case 44470:
    case 44107:
    case 44109:
    case 44110:
    case 44111:
    case 44186:
    case 44155:
    case 44163:
    case 44172:
    case 44093:
    case 44094:
    case 44103:
    case 44104:
    case 44105:
    case 44106:
    case 44506:
    case 44507:
    case 44508:
    case 44509:
    case 44100:
    case 44101:
    case 44095:
    case 44096:
    case 44098:
    case 44113:
    case 44114:
    case 44467:
    case 44130:
    case 44160:
    case 44161:
    case 44162:
    case 44165:
    case 44108:
    case 44115:
    case 44153:
    case 44156:
    case 44157:
    case 44158:
    case 44159:
    case 44166:
    case 44169:
    case 44170:
    case 44171:
    case 44173:
    case 44176:
    case 44184:
    case 44112:
    case 44117:
    case 44118:
    case 44119:
    case 44120:
    case 44121:
    case 44122:
    case 44123:
    case 44124:
    case 44125:
    case 44126:
    case 44127:
    case 44503:
    case 44504:
    case 44174:
    case 44175:
    case 44129:
    case 44102:
    // The collecting and accounting media, and the event messages.
    case 44097:
    case 44099:
    case 44194:
    // The filter of a user label belongs to the label's configuration.
    case 44116:
        return DruhPohledu::Konfigurace;
    case 44151:
    case 44090:
        return DruhPohledu::UzivSestavy;
    default:
        return DruhPohledu::Jiny;
    }
}

quint8 CZulpas40Doc::GetPrava() const
{
    return m_kontext.GetUzivatel().GetPrava();
}

int CZulpas40Doc::GetViewAccess(int viewId) const
{
    const DruhPohledu druh = GetDruhPohledu(viewId);
    if (druh == DruhPohledu::Jiny)
        return 0;
    const quint8 prava = GetPrava();
    if (prava == 0)
        return 3;
    if (m_stav->IsJenProCteni())
        return 1;
    if (druh == DruhPohledu::Zamestnanec) {
        if (prava & kPristupZamestnanci)
            return 0;
        if ((prava & kPristupReferentZP) && PristupReferentZP(viewId))
            return 0;
        return 1;
    }
    // User-defined report definitions are edited with either right.
    if (druh == DruhPohledu::UzivSestavy)
        return (prava & (kPristupZamestnanci | kPristupSprava)) ? 0 : 1;
    return (prava & kPristupSprava) ? 0 : 1;
}

int CZulpas40Doc::GetVyplataPristup() const
{
    // The pay-out writes the month of every employee of the firm and closes the firm's month:
    // it needs the right to write employee data for every unit (a user kept to his own units
    // would pay out and close the others' employees), and a period that may be written.
    const quint8 prava = GetPrava();
    if (prava == 0 || !(prava & kPristupZamestnanci) || m_stav->IsJenProCteni() ||
        !m_stav->GetUzivatelRef().IsNeomezeny())
        return 3;
    return 0;
}

int CZulpas40Doc::GetHromadnePristup() const
{
    int pristup = 3;
    for (const int seznam : kSeznamyHromadne)
        pristup = std::min(pristup, GetViewAccess(seznam));
    return pristup;
}

bool CZulpas40Doc::IsPrikazPovolen(int prikaz) const
{
    return GetChybiPravo(prikaz) == ChybiPravo::Nic;
}

CZulpas40Doc::ChybiPravo CZulpas40Doc::GetChybiPravo(int prikaz) const
{
    const quint8 prava = GetPrava();
    // A refusal in a period that may only be read, by a user whose function would allow it.
    const auto zapis = [this](bool funkce, ChybiPravo jinak) {
        return funkce && m_stav->IsJenProCteni() ? ChybiPravo::ZapisObdobi : jinak;
    };
    if (PristupVymenaDat(prikaz))
        return (prava & kPristupSprava) ? ChybiPravo::Nic : ChybiPravo::Vedouci;
    if (prikaz == 44041 || prikaz == 44042) {
        if (GetVyplataPristup() == 0)
            return ChybiPravo::Nic;
        const bool funkce =
            prava != 0 && (prava & kPristupZamestnanci) && m_stav->GetUzivatelRef().IsNeomezeny();
        return zapis(funkce, ChybiPravo::UcetniVsechUtvaru);
    }
    switch (prikaz) {
    // The commands that change employees' data: a new employee, and the commands of the
    // employee selection.
    case kPrikazNovyPracovnik:
    case kPrikazNovyPomer:
    case 44249:
    case 44282:
    case 44481:
    case 44487:
    case kPrikazZrusitSlozky:
        if (GetZapisPracovnikuPristup() == 0)
            return ChybiPravo::Nic;
        return zapis(prava != 0 && (prava & kPristupZamestnanci), ChybiPravo::Ucetni);
    // A new firm gets a head with every right: only a user who administers firms makes one
    // (without a login, the first firm of an empty data set).
    case 44285:
        return (prava & kPristupSprava) ? ChybiPravo::Nic : ChybiPravo::Vedouci;
    // The user columns of the employee list show report values chosen as a user report's
    // columns are: defined with the right to edit user report definitions.
    case kPrikazSloupcePracovniku:
        return (prava & (kPristupZamestnanci | kPristupSprava)) ? ChybiPravo::Nic
                                                                : ChybiPravo::UcetniNeboVedouci;
    // Bulk processing writes the items of one of the monthly lists.
    case 44035:
        if (IsHromadneAktivni() || GetHromadnePristup() == 0)
            return ChybiPravo::Nic;
        return zapis(prava != 0 && (prava & (kPristupZamestnanci | kPristupReferentZP)),
                     ChybiPravo::Ucetni);
    // The whole firm's reports hold every unit's employees: not for a user kept to his own
    // units (the report screen greys them by the same rule).
    case 44276:
    case 44277:
        return m_stav->GetUzivatelRef().IsNeomezeny() ? ChybiPravo::Nic : ChybiPravo::VsechnyUtvary;
    default:
        break;
    }
    if (!m_appStav.FindRegistrace(prikaz))
        return ChybiPravo::Nic;
    if (prikaz == 44476) {
        if (!(prava & kPristupSprava))
            return ChybiPravo::Vedouci;
        if (m_stav->GetMinuleObdobi().rok != 0)
            return ChybiPravo::ZapisObdobi;
    }
    return GetViewAccess(prikaz) != 3 ? ChybiPravo::Nic : ChybiPravo::Funkce;
}

QString CZulpas40Doc::GetChybiPravoText(int prikaz) const
{
    // The functions as the users' form names them.
    const platform::PrintfArg vedouci(platform::tr(6194));
    const platform::PrintfArg ucetni(platform::tr(6195));
    switch (GetChybiPravo(prikaz)) {
    case ChybiPravo::Nic:
        return {};
    case ChybiPravo::Funkce:
        return platform::tr(16954);
    case ChybiPravo::Vedouci:
        return platform::formatPrintf(platform::tr(16950), {vedouci});
    case ChybiPravo::Ucetni:
        return platform::formatPrintf(platform::tr(16950), {ucetni});
    case ChybiPravo::UcetniVsechUtvaru:
        return platform::formatPrintf(platform::tr(16951), {ucetni});
    case ChybiPravo::UcetniNeboVedouci:
        return platform::formatPrintf(platform::tr(16952), {ucetni, vedouci});
    case ChybiPravo::VsechnyUtvary:
        return platform::tr(16955);
    case ChybiPravo::ZapisObdobi:
        return platform::tr(16953);
    }
    return {};
}

bool CZulpas40Doc::OveritPrikaz(int prikaz) const
{
    if (IsPrikazPovolen(prikaz))
        return true;
    OdmitnoutPrikaz();
    return false;
}

std::optional<QString> CZulpas40Doc::FindFirmaBezPrava(int prikaz)
{
    if (!PristupVymenaDat(prikaz))
        return std::nullopt;
    const qint32 otevrena = m_stav->GetFirma();
    const QList<std::pair<qint32, QString>> firmy = LoadFirmy();
    // The open firm missing from the list: the list was not read.
    if (otevrena != 0 && std::none_of(firmy.begin(), firmy.end(),
                                      [otevrena](const auto& f) { return f.first == otevrena; }))
        return QString();
    const QString jmeno = m_stav->GetUzivatelRef().GetJmeno();
    for (const auto& [firma, nazev] : firmy) {
        if (firma == otevrena)
            continue;
        quint8 prava = 0;
        QString heslo;
        try {
            if (GetData<CDaoZulpasDataPrihlaseni>().FindUzivatelLogin(firma, jmeno, heslo,
                                                                      &prava) == 0)
                prava = 0;
        } catch (const CDaoException&) {
            prava = 0;
        }
        if (!(prava & kPristupSprava))
            return nazev;
    }
    return std::nullopt;
}

int CZulpas40Doc::GetActiveAccess() const
{
    return GetPristupVe(m_appStav.GetActiveView());
}

int CZulpas40Doc::GetPristupVe(int viewId) const
{
    // A view without a rights kind of its own (a report, the start page) lends no right to
    // change data to the commands run in front of it.
    if (GetDruhPohledu(viewId) == DruhPohledu::Jiny)
        return 3;
    return GetViewAccess(viewId);
}

int CZulpas40Doc::GetZapisPracovnikuPristup() const
{
    return GetViewAccess(kPohledPracovnik);
}

bool CZulpas40Doc::IsUtvarUzivatele(qint32 utvar) const
{
    const CBoUzivatel& uzivatel = m_stav->GetUzivatelRef();
    if (GetPrava() == CBoUzivatel::kBezPrihlaseni || uzivatel.IsNeomezeny())
        return true;
    // The unit's column that keeps him is that of his role, as his selection list is kept: a
    // viewer kept to his units works on those whose viewer he is, whoever is their clerk.
    if (CDaoZulpasDataPrihlaseni::GetSloupecVlastnichUtvaru(GetPrava()).isEmpty())
        return true;
    if (utvar == 0 || !m_data)
        return false;
    const std::optional<std::vector<qint32>> utvary =
        DataCast<CDaoZulpasDataPrihlaseni>(m_data.get())
            ->ReadUtvaryUzivatele(m_stav->GetFirma(), uzivatel.GetId(), GetPrava());
    return utvary && std::find(utvary->begin(), utvary->end(), utvar) != utvary->end();
}

int CZulpas40Doc::GetKonfigPristup() const
{
    if (m_stav->GetMinuleObdobi().rok != 0 && m_stav->IsJenProCteni())
        return 3;
    return (GetPrava() & kPristupSprava) ? 0 : 1;
}

int CZulpas40Doc::CheckKodEdit(quint16 kod, bool flag) const
{
    return CheckKodEditVe(m_appStav.GetActiveView(), kod, flag);
}

int CZulpas40Doc::CheckKodEditVe(int viewId, quint16, bool flag) const
{
    int pristup = GetPristupVe(viewId);
    if (m_appStav.IsStepMode())
        return 3;
    // Bulk processing holds the monthly lists.
    if (IsHromadneAktivni() && CUiAppStav::IsMonthListView(viewId))
        return 3;
    if (flag)
        pristup = PristupHorsi(pristup, 1);
    return pristup;
}

int CZulpas40Doc::CheckKodDelete(quint16 kod, bool flag) const
{
    return CheckKodDeleteVe(m_appStav.GetActiveView(), kod, flag);
}

int CZulpas40Doc::CheckKodDeleteVe(int viewId, quint16 kod, bool flag) const
{
    if (m_appStav.IsStepMode() || flag)
        return 3;
    if (PristupSeznamSlozek(viewId)) {
        const int koncovka = kod % 100;
        if (koncovka < 40 || koncovka > 90 || kod / 1000 == 3)
            return 3;
    }
    return CheckKodEditVe(viewId, kod, false);
}

int CZulpas40Doc::GetInsertAccess(quint16 kod, bool flag) const
{
    return CheckKodEdit(kod, flag) == 0 ? 0 : 3;
}

int CZulpas40Doc::GetInsertSlozkaAccess(qint16, CBoMzdyStroj*, quint16 kod, bool pane) const
{
    if (pane)
        return 3;
    return GetInsertAccess(kod, false);
}

int CZulpas40Doc::GetPomerInsertAccess(qint16 pomer, CBoMzdyStroj* stroj, quint16 kod,
                                       bool pane) const
{
    return GetInsertSlozkaAccess(pomer, stroj, kod, pane);
}

int CZulpas40Doc::GetEditAccess(qint16, CBoMzdyStroj*, quint8, quint16 kod, quint8, quint32 flags,
                                bool pane) const
{
    int pristup = CheckKodEdit(kod, pane);
    if (pane)
        return 3;
    if (PristupVypocteno(kod, flags))
        pristup = PristupHorsi(pristup, 1);
    return pristup;
}

int CZulpas40Doc::GetDeleteAccess(qint16, CBoMzdyStroj*, quint8, quint16 kod, quint8, quint32 flags,
                                  bool pane) const
{
    int pristup = CheckKodDelete(kod, pane);
    if (PristupVypocteno(kod, flags))
        pristup = PristupHorsi(pristup, 1);
    return pristup;
}

int CZulpas40Doc::GetListEditAccess(bool listReadOnly) const
{
    int pristup = GetActiveAccess();
    if (m_appStav.IsStepMode())
        return 3;
    if (listReadOnly)
        pristup = PristupHorsi(pristup, 1);
    return pristup;
}

int CZulpas40Doc::GetListDeleteAccess(bool listReadOnly) const
{
    if (m_appStav.IsStepMode() || listReadOnly)
        return 3;
    return GetActiveAccess();
}

int CZulpas40Doc::CheckDeleteMzda(quint16 kod, quint32 flags) const
{
    int pristup = CheckKodDelete(kod, false);
    if (PristupVypocteno(kod, flags))
        pristup = PristupHorsi(pristup, 1);
    return pristup;
}

int CZulpas40Doc::CheckDeleteNeprit(quint16 kod, quint32 flags) const
{
    return CheckDeleteMzda(kod, flags);
}

int CZulpas40Doc::CheckDeleteSrazka(quint16 kod, quint32 flags, char druh, qint32 vyplaceno,
                                    bool mimoradna, const std::function<bool(int)>& ask) const
{
    if (const int pristup = CheckDeleteMzda(kod, flags))
        return pristup;
    if ((druh == 'R' || druh == 'S') && vyplaceno != 0)
        return kZalohaVyplacena;
    if (druh == 'P' && mimoradna && !(ask && ask(10100)))
        return 10100;
    return 0;
}

int CZulpas40Doc::CheckDeleteSrazka(const CBoSrazkaS& srazka,
                                    const std::function<bool(int)>& ask) const
{
    const quint8 vypocet = m_kontext.GetSlozkyStav().GetVypocet(srazka.kod);
    char druh = 0;
    switch (vypocet) {
    case Vypocet::ZALOHY_PLUS:
        druh = 'R';
        break;
    case Vypocet::ZALOHY_PLUS_KRAT:
        druh = 'S';
        break;
    case Vypocet::ZALOHY_DATPLUS:
    case Vypocet::ZALOHY_DATMINUS:
        druh = 'P';
        break;
    default:
        break;
    }
    return CheckDeleteSrazka(srazka.kod, quint16(srazka.informace), druh, srazka.hodnota,
                             vypocet == Vypocet::ZALOHY_DATPLUS, ask);
}

int CZulpas40Doc::GetZuctovaniAccess(CBoMzdyStroj* stroj, quint16 rok) const
{
    if (const int pristup = GetViewAccess(kZuctovaniView); pristup != 0)
        return pristup;
    const CBoMesicKontext* kontext = stroj ? stroj->FindKontext() : nullptr;
    if (!kontext)
        return 1;
    const CAoObdobi aktualni = kontext->GetAktualniObdobi();
    const CAoObdobi minule = kontext->GetMinuleObdobi();
    const bool minuleZobrazeno = minule.rok != 0;
    const CAoDanRok* vlastni = stroj->GetDanRok(rok);
    const quint16 provedeno = vlastni ? vlastni->mesic_zuctovani : 0;
    return GetZuctovaniPristup(aktualni, rok, vlastni != nullptr, provedeno != 0,
                               provedeno != 0 ? ObdobiFromKod(provedeno) : CAoObdobi(),
                               minuleZobrazeno, minuleZobrazeno ? minule : aktualni);
}

int CZulpas40Doc::GetZuctovaniPristup(const CAoObdobi& aktualni, quint16 rokZuctovani,
                                      bool maPrijemRoku, bool provedeno,
                                      const CAoObdobi& obdobiProvedeni, bool minuleZobrazeno,
                                      const CAoObdobi& obdobiVUziti)
{
    if (aktualni.mesic < 1 || aktualni.mesic > 3 || aktualni.rok != rokZuctovani + 1 ||
        !maPrijemRoku)
        return 1;
    if (!provedeno)
        return minuleZobrazeno ? 1 : 0;
    return obdobiProvedeni.IsEqual(obdobiVUziti) ? 0 : 1;
}
