/*
 * Serves the configuration lists of one window: the list number selects which method of the data
 * service fills the rows, tests whether a record may go, or deletes it. Filling and reading first
 * ask JeOtevrena and do nothing, or return an empty result, without an open data set.
 * DuvodNesmazani and Smazat make no such test and need the data set open. A deletion takes two
 * calls: DuvodNesmazani has to return 0 before Smazat is called, because Smazat does not repeat
 * the check. After a deletion some branches also update state held by the context, not just the
 * stored data.
 */
#include "views/SeznKonfData.h"

#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/UzivatelNacteni.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

namespace {

// Row images by bitmap id.
constexpr int kObrazekPlatba = 384;
constexpr int kObrazekNavesti = 416;
constexpr int kObrazekNavestiDolni = 353;
constexpr int kObrazekMedium = 386;
constexpr int kObrazekUtvar = 421;
constexpr int kObrazekDivize = 353;
constexpr int kObrazekCiselnik = 416;
// Organisation images by kind 0 to 12.
constexpr int kObrazkyOrganizaci[] = {384, 391, 390, 389, 382, 386, 388,
                                      387, 383, 385, 392, 386, 421};

// Messages of the refused deletions.
constexpr int kOrganizaceNelze = 15445;
constexpr int kStredNelze = 15438;
constexpr int kUtvarNelze = 15437;
constexpr int kDivizeNelze = 15446;

// The position in the array is the organisation kind: kind 0 gets image 384, kind 5 gets 386 and
// kind 12 gets 421. A new kind therefore belongs at the end, or the images of the later kinds
// would shift.
std::map<quint8, int> obrazkyOrganizaci()
{
    std::map<quint8, int> obrazky;
    for (int i = 0; i < int(std::size(kObrazkyOrganizaci)); ++i)
        obrazky[quint8(i)] = kObrazkyOrganizaci[i];
    return obrazky;
}

} // namespace

namespace SeznKonfData {

bool JeOtevrena(const CBoFormKontext& kontext)
{
    // The period state is tested first, so the service is not requested without one.
    return kontext.GetCasovyStav() != nullptr &&
           kontext.GetData<CDaoZulpasDataPrihlaseni>() != nullptr;
}

void NaplnitSeznam(const CBoFormKontext& kontext, int seznam, CListRowSink& radky,
                   quint16 zapamatovany)
{
    if (!JeOtevrena(kontext))
        return;
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = kontext.GetFirmaId();
    switch (seznam) {
    case kPlatbyUtvary:
        data.FillListPlatbyUtvary(&radky, kObrazekPlatba, zapamatovany);
        break;
    case kNavesti:
        data.FillNavestiList(&radky, kObrazekNavesti, kObrazekNavestiDolni);
        break;
    case kBanky:
        data.FillOrganizaceList(&radky, obrazkyOrganizaci(), firma, 5);
        break;
    case kZavazky:
        data.FillListPlatbyKonfig(&radky, kObrazekPlatba);
        break;
    case kPrijemci:
        data.FillOstatniOrganizaceList(&radky, obrazkyOrganizaci(), firma);
        break;
    // The braces are needed: without them the later case labels would jump over the initialisation
    // of the array, which does not compile. All four images are the same.
    case kSberna: {
        const int obrazky[4] = {kObrazekMedium, kObrazekMedium, kObrazekMedium, kObrazekMedium};
        data.FillListSbernaMedia(&radky, obrazky);
        break;
    }
    case kPlatebni:
        data.FillListPlatebniMedia(&radky, kObrazekMedium);
        break;
    case kUcetniJednotky:
        data.FillListStredCinnZak(&radky, 465, 420, 351, 435);
        break;
    case kUtvary:
        data.FillListUtvary(&radky, kObrazekUtvar, &kontext.GetValutyStav());
        break;
    case kDivize:
        data.FillListDivize(&radky, kObrazekDivize);
        break;
    case kCiselniky:
        // The firm's code lists are loaded before the rows are filled from them.
        data.LoadUzivCiselniky(firma);
        data.FillListUzivCiselniky(&radky, kObrazekCiselnik);
        break;
    case kUcetniMedia:
        data.FillUcetniMediaList(&radky, kObrazekMedium);
        break;
    // The accounts, the users and unknown numbers end here, and the sink is left untouched.
    default:
        break;
    }
}

bool PrepsatUtvar(const CBoFormKontext& kontext, CListRowSink& radky, qint32 id, int radek)
{
    if (!JeOtevrena(kontext))
        return false;
    // The service answers with a number; anything but 0 means that the row was written.
    return kontext.GetData<CDaoZulpasDataPrihlaseni>()->SetListUtvarRow(
               &radky, id, kObrazekUtvar, radek, &kontext.GetValutyStav()) != 0;
}

std::vector<CBoUzivatelHodnoty> NacistUzivatele(const CBoFormKontext& kontext)
{
    std::vector<CBoUzivatelHodnoty> uzivatele;
    if (!JeOtevrena(kontext))
        return uzivatele;
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = kontext.GetFirmaId();
    std::vector<qint32> ids;
    data.LoadUzivatelIds(firma, ids);
    for (qint32 id : ids) {
        CBoUzivatelHodnoty hodnoty;
        // A user whose values cannot be read (result 0) is left out, and the others are still
        // returned.
        if (NacistUzivatele(data, firma, id, hodnoty) != 0)
            uzivatele.push_back(hodnoty);
    }
    // Reading the users set the unit filter from each one's rights: the logged-in user's again.
    const CBoUzivatel& prihlaseny = kontext.GetUzivatel();
    data.SetOmezeniUtvar(prihlaseny.GetPrava(), prihlaseny.GetId());
    std::sort(uzivatele.begin(), uzivatele.end(), [](const auto& a, const auto& b) {
        return std::tie(a.uzivfunkce, a.uzivjmeno, a.uplne_jmeno) <
               std::tie(b.uzivfunkce, b.uzivjmeno, b.uplne_jmeno);
    });
    return uzivatele;
}

CAoOrganizace Organizace(const CBoFormKontext& kontext, qint32 id)
{
    // Returned with its default values when no data set is open.
    CAoOrganizace organizace;
    if (JeOtevrena(kontext))
        kontext.GetData<CDaoZulpasDataPrihlaseni>()->LoadOrganizace(kontext.GetFirmaId(), id,
                                                                    &organizace);
    return organizace;
}

// The result is a message code for the caller to show. The label check returns its own codes,
// while the other checks turn a count or a yes/no answer into the one fixed code of their list.
int DuvodNesmazani(const CBoFormKontext& kontext, int seznam, qint32 id)
{
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = kontext.GetFirmaId();
    switch (seznam) {
    case kNavesti:
        // 16028 (a user report uses it) or 16029 (another label's filter names it).
        return data.CheckNavestiPouziti(firma, qint16(id));
    case kBanky:
        return data.CountOrganizaceUse(firma, id) > 0 ? kOrganizaceNelze : 0;
    case kPrijemci: {
        // The firm's tax office, social security office and health insurer stay as well.
        const CAoStavKonfig& konfig = kontext.GetKonfig();
        const bool vKonfiguraci =
            id == konfig.fin_urad || id == konfig.soc_sprava || id == konfig.zdr_pojist;
        // An organisation named in the configuration is refused at once, and its uses are then not
        // counted.
        return vKonfiguraci || data.CountOrganizaceUse(firma, id) > 0 ? kOrganizaceNelze : 0;
    }
    case kUcetniJednotky:
        return data.CanDeleteStredCinnZak(firma, id) ? 0 : kStredNelze;
    case kUtvary:
        return data.CanDeleteUtvar(firma, id) ? 0 : kUtvarNelze;
    case kDivize:
        return data.CountStredDivize(firma, id) > 0 ? kDivizeNelze : 0;
    // Lists without a case, such as the accounts and the three kinds of media, have no check here
    // and always give 0.
    default:
        return 0;
    }
}

void Smazat(const CBoFormKontext& kontext, int seznam, qint32 id)
{
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = kontext.GetFirmaId();
    // The deletion and the updates of the context's state run inside one call of ZapisVTransakci,
    // which needs the period state.
    ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
        switch (seznam) {
        case kNavesti:
            data.DeleteNavestiUziv(firma, qint16(id));
            break;
        // Banks and payees are both organisations, so one deletion serves the two lists.
        case kBanky:
        case kPrijemci:
            data.DeleteOrganizace(firma, id);
            break;
        case kUcty:
            data.DeleteUcet(firma, id);
            // The account also has to leave the state kept in memory, which would otherwise go on
            // holding an account that is no longer stored.
            kontext.GetSlozkyStav().RemoveUcet(id);
            break;
        case kSberna:
            data.DeleteSberneMedium(id);
            // Deleting a medium, of whichever of the three kinds, also marks the context's user as
            // changed; the other branches do not.
            kontext.GetUzivatel().SetZmeneno(true);
            break;
        case kPlatebni:
            data.DeletePlatebniMedium(id);
            kontext.GetUzivatel().SetZmeneno(true);
            break;
        case kUcetniJednotky:
            data.DeleteStredCinnZak(true, firma, id);
            break;
        case kUtvary:
            data.DeleteUtvar(true, firma, id);
            break;
        case kDivize:
            data.DeleteDivizeStred(true, firma, id);
            break;
        case kUcetniMedia:
            data.DeleteUcetniMedium(id);
            kontext.GetUzivatel().SetZmeneno(true);
            break;
        // A list without a case, the users among them, deletes nothing, and the call still ends as
        // a success.
        default:
            break;
        }
        return true;
    });
}

} // namespace SeznKonfData
