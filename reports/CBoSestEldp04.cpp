/*
 * Lists the record sheets as report pages and draws them on demand. The constructor reads the
 * print options and draws the blank form once into m_pozadi. BuildPages stores one page with
 * packed keys for each listed sheet. DrawPage sets the frame and hands BuildStrana to the base
 * class as a callback, which unpacks the keys, reads the sheet and adds its elements. The
 * constructor and BuildStrana share m_form and both move it, so its top is set anew before data is
 * drawn.
 */
#include "reports/CBoSestEldp04.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/TextUtils.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"

#include <QDate>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The copy of the two-copies mode stands 147 mm lower.
constexpr int kEldp04DruhaKopie = 1470;

} // namespace

CBoSestEldp04::CBoSestEldp04(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    m_naVysku = (param.GetTisknout() & CAoSestParam::kTiskNaSirku) == 0;
    bool korekce = true;
    const QString& t = param.lst_param;
    if (GetSubString(t, 0, u'\n') == u"0")
        korekce = false;
    m_dvaKrat = GetSubString(t, 1, u'\n') == u"1";
    m_vzor = GetSubString(t, 4, u'\n') == u"1";
    // A stored batch comes with its number in the export settings and, when printed from an
    // employee's list, with that employee.
    if (druh == kDruhDavka || druh == kDruhDavkaPredtisk) {
        m_davka = param.expInfo.m_hodnota;
        if (param.subjekt_id != 0)
            m_pracovnik = param.subjekt_id;
    }
    if (druh == kDruhPrace || druh == kDruhDavka)
        m_form.SetOrigin(70, -20, 1975, 60, false, korekce);
    else
        m_form.SetOrigin(65, 5, 1975, 60, true, korekce);
    // Drawn once here and copied into the pages later. With two copies the form stays moved down
    // afterwards, and BuildStrana puts its top back.
    m_form.DrawPozadi(m_pozadi);
    if (druh != kDruhPracePredtisk && m_dvaKrat) {
        m_form.MoveDown(kEldp04DruhaKopie);
        m_form.DrawPozadi(m_pozadi);
    }
}

bool CBoSestEldp04::MuzeUlozitDavku(bool tiskarna) const
{
    // The set stays empty until BuildStrana has read a sheet, so a report that is built but not
    // yet drawn gives false.
    return tiskarna && (Druh() == kDruhPrace || Druh() == kDruhPracePredtisk) && !m_vzor &&
           !m_vykreslene.empty();
}

void CBoSestEldp04::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_naVysku ? 1 : 2, info);
}

int CBoSestEldp04::BuildPages()
{
    // A rebuild starts from nothing: old pages would otherwise stand before the new ones, and
    // sheets drawn in an earlier run would count as drawn now.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_vykreslene.clear();
    const auto pridat = [this](qint32 pracovnik, quint16 stranka, quint16 rok) {
        // Year and sheet page share one key: 2004 and page 1 give 2004 x 65536 + 1 = 131334145,
        // which BuildStrana splits again by division and remainder.
        m_definice.AddStrana(m_naVysku ? 1 : 0, int(m_definice.PocetStran()) + 1, {pracovnik, 0, 0},
                             {rok * 65536 + stranka, 0, 0}, 0);
    };
    if (m_vzor) {
        // The sample needs no store and has one page; without a current period its key takes the
        // year of today's date.
        const std::optional<CAoObdobi> aktualni = FindAktualniObdobi();
        pridat(1, 1, aktualni ? aktualni->rok : quint16(QDate::currentDate().year()));
        return 1;
    }
    const int druh = Druh();
    if (!m_sestavy || (druh != kDruhPrace && druh != kDruhPracePredtisk && druh != kDruhDavka &&
                       druh != kDruhDavkaPredtisk))
        return 0;
    const bool zDavky = druh == kDruhDavka || druh == kDruhDavkaPredtisk;
    std::optional<qint32> pracovnik = m_pracovnik;
    // The batch kinds got their employee in the constructor. A zero subjekt_id leaves the optional
    // empty.
    if (!zDavky && Param().subjekt_id != 0)
        pracovnik = Param().subjekt_id;
    std::vector<CDBSestavyEldp04::ListEldp04> listy;
    CDBSestavyEldp04(*m_sestavy).ListListyEldp(zDavky, m_davka, pracovnik, listy);
    for (const CDBSestavyEldp04::ListEldp04& l : listy)
        pridat(l.pracovnik, l.stranka, l.rok);
    return int(m_definice.PocetStran());
}

void CBoSestEldp04::FillSample(CAoEldp04Listek& l)
{
    l = CAoEldp04Listek();
    l.vytvoren = 1;
    l.rok = 2004;
    l.typ = 1;
    SetDnes(l.oprava);
    l.prijmeni = QStringLiteral("Vzorová");
    l.jmeno = QStringLiteral("Jana");
    l.titul = QStringLiteral("Ing.");
    l.datum_narozeni = InitDatum(1970, 1, 1);
    l.rodne_cislo = QStringLiteral("7051011234");
    l.ulice = QStringLiteral("Vzorová");
    l.cislo_domu = QStringLiteral("123/4");
    l.rodne_prijmeni = QStringLiteral("Ukázková");
    l.obec = QStringLiteral("Vzorov");
    l.posta = QStringLiteral("Vzoro");
    l.psc = QStringLiteral("12345");
    l.misto_narozeni = QStringLiteral("Vzorov");
    CAoEldp04Radek r;
    r.kod = QStringLiteral("0++");
    r.od = InitDatum(2004, 1, 1);
    r.do_ = InitDatum(2004, 12, 31);
    // 2004 is a leap year, so the period above has 366 days.
    r.dny = 366;
    for (quint8 m = 0; m < 13; ++m)
        r.mesice[m] = quint8(m + 1);
    r.vylouceno = 123;
    r.zaklad = 1000000;
    r.odecteno = 123;
    l.radky.assign(3, r);
    const CAoEldp04Sluzba sluzba{'M', 1, InitDatum(2004, 1, 1), InitDatum(2004, 12, 31)};
    l.sluzby = {sluzba};
    l.sluzba1 = sluzba;
    l.sluzba2 = sluzba;
    l.org_nazev = QStringLiteral("Vzorová organizace s.r.o.");
    l.org_ico = QStringLiteral("12345678");
    l.org_varsym = QStringLiteral("1234567890");
    l.org_ulice = QStringLiteral("Vzorová");
    l.org_cislo_domu = QStringLiteral("1");
    l.zamestnan_od = InitDatum(1990, 9, 1);
    l.org_obec = QStringLiteral("Vzorov");
    l.org_psc = QStringLiteral("12345");
    l.vyhotoveno = InitDatum(2004, 4, 1);
}

void CBoSestEldp04::BuildStrana(CAoSestStrana& strana)
{
    strana.ClearPrvky();
    if (!m_form.IsJenData()) {
        for (const CAoSestPrvek& p : m_pozadi.Prvky())
            strana.AddPrvekCopy(p);
    }
    const qint32 pracovnik = strana.m_klic1[0];
    const quint16 rok = quint16(strana.m_klic2[0] / 65536);
    const quint16 stranka = quint16(strana.m_klic2[0] % 65536);
    CAoEldp04Listek listek;
    if (m_vzor) {
        FillSample(listek);
    } else if (m_sestavy) {
        CDBSestavyEldp04(*m_sestavy)
            .ReadEldp04Listek(quint16(Druh()), pracovnik, rok, m_davka, listek, stranka);
        // Several sheet pages of one employee and year, or a page drawn again, leave a single
        // entry. The sample never gets here.
        m_vykreslene.insert({pracovnik, rok});
    }
    const int x = m_form.GetX();
    CAoFormReldp04& form = m_form;
    // MoveDown below shifts the shared form, so without this the page after a two-copy one would
    // start 1470 lower.
    form.SetTop(topListu());
    for (int kopie = 0; kopie < (druhyListek() ? 2 : 1); ++kopie) {
        if (kopie == 1)
            form.MoveDown(kEldp04DruhaKopie);
        // The sheet page's number beside the head, between the typewriter probe (whose
        // second line it would overprint) and the technical code.
        strana.SetFont(265);
        // Only the low byte counts, from zero: 0 prints as 1 and 258 as 3.
        strana.TextRight(x + 470, form.GetY() - 100, QString::number(stranka % 256 + 1));
        form.DrawData(strana, listek);
    }
    form.SetTop(topListu());
}

void CBoSestEldp04::DrawPage(CAoTiskInfo& info)
{
    const int posunX = Param().GetPosunX();
    const int posunY = Param().GetPosunY();
    // Coordinates fall towards the foot of the page, so the bottom is the smaller number: the
    // frame is 1930 wide and 2705 high, moved by the user's offsets.
    info.m_left = posunX + 20 - 70;
    info.m_right = posunX + 1950 - 70;
    info.m_top = posunY - 45;
    info.m_bottom = posunY - 2750;
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { BuildStrana(strana); });
}

void RegisterSestavyEldp04(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // The factory keeps the bare pointer, so the store must outlive it and the reports it makes.
    tovarna.Registrovat(QStringLiteral("CBoSestEldp04"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestEldp04>(kod, sestavy, param);
                        });
}
