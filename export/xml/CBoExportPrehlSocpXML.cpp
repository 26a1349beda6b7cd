/*
 * Builds one premium overview per office in a single XML document. BuildDocument first settles the
 * date of filling, since a bad one must stop the run before any element exists, then lists and
 * sorts the offices and calls AddPrehled for each. AddPrehled collects the sums and head counts
 * first and then writes from top to bottom, so the order of its calls is the order of the
 * elements. The flag m_l2009, set once in the constructor, decides the namespace, the version,
 * which elements appear and whether benefits lower the final difference.
 */
#include "export/xml/CBoExportPrehlSocpXML.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "reports/CBoSestPrehlSocp.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr CBoExportXMLTexty kTextyPrehlSocp{6138, 6139, 6140, 6141, 6142};
// "The date of filling ... is no valid date".
constexpr int kZpravaDatumVyplneni = 6143;
// The district item of an office without an organisation record.
constexpr quint16 kOkresBezOrganizacePvpoj = 4608;
constexpr quint16 kStatCeskoPvpoj = 512;
// The payment code of the social-insurance premium in the payment configuration.
constexpr quint16 kPlatbaSocPojPvpoj = 3100;

// Only the year of the period's start counts: December 2009 gives true, January 2010 false, and
// years before 2009 take the older layout too.
bool jeL2009Pvpoj(const CAoSestParam& param)
{
    return param.obdobiOd.GetRok() < 2010;
}

} // namespace

// The base class is initialised before the members, so its argument works the layout out anew
// instead of reading m_l2009. The namespace does read m_l2009, which holds because the header
// declares that flag first; swapping the two declarations would read it unset.
CBoExportPrehlSocpXML::CBoExportPrehlSocpXML(const CAoSestParam& param, CDBSestavy& data,
                                             CBoExportTxtInfo& info, const QString& tiskAdresar,
                                             const QString& hostSchemat)
    : CBoExportXML(param, data, info, tiskAdresar,
                   jeL2009Pvpoj(param) ? QStringLiteral("PVPOJCSSZ_2009")
                                       : QStringLiteral("PVPOJCSSZ_2010"),
                   kTextyPrehlSocp),
      m_l2009(jeL2009Pvpoj(param)),
      m_namespace(hostSchemat +
                  (m_l2009 ? QStringLiteral("/POJ/PVPOJ2009") : QStringLiteral("/POJ/PVPOJ2010")))
{
}

// On false the output text is left as it was, so a caller may use it only after true.
bool CBoExportPrehlSocpXML::DatumVyplneni(const QString& radek, const COleDateTime& vyuctovani,
                                          QString& datum)
{
    const QString text = radek.trimmed();
    // Only these two forms ask for the default: "00" goes on to the split, gives one part and is
    // refused.
    if (text.isEmpty() || text == QLatin1String("0")) {
        // An overview made before the month's settlement has no settlement date yet: it is
        // filled in today.
        datum = vyuctovani.GetStatus() == COleDateTime::valid
                    ? FormatDatumISO(vyuctovani)
                    : QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        return true;
    }
    // The clerk types the date as day, month and year separated by dots.
    const QStringList casti = text.split(QLatin1Char('.'));
    // The split keeps empty parts, so a closing dot as in "5.3.2010." makes four of them and is
    // refused, while "5. 3. 2010" passes because each part is trimmed.
    if (casti.size() != 3)
        return false;
    bool ok[3] = {};
    const int den = casti.at(0).trimmed().toInt(&ok[0]);
    const int mesic = casti.at(1).trimmed().toInt(&ok[1]);
    const int rok = casti.at(2).trimmed().toInt(&ok[2]);
    // An empty or non-numeric part fails through its ok flag. The year must have four digits, so
    // "5.3.10" is refused rather than taken for the year 10.
    if (!ok[0] || !ok[1] || !ok[2] || rok < 1000 || rok > 9999)
        return false;
    // The calendar is checked here: 29.2.2012 is valid, 29.2.2010 is not.
    const QDate d(rok, mesic, den);
    if (!d.isValid())
        return false;
    datum = d.toString(QStringLiteral("yyyy-MM-dd"));
    return true;
}

bool CBoExportPrehlSocpXML::BuildDocument()
{
    const QString radek = m_param.lst_param.section(QLatin1Char('\n'), 0, 0);
    QString datum;
    // A date the portal would take for another day, or refuse, is not written.
    if (!DatumVyplneni(radek, m_param.vyuct_dat, datum))
        throw std::runtime_error(
            platform::tr(kZpravaDatumVyplneni).replace(QStringLiteral("%s"), radek).toStdString());

    std::vector<qint32> spravy;
    CDBSestavyPrehlSocp(m_data).ListPrehlSocpSpravy(m_param.kod_data, spravy,
                                                    m_param.expInfo.m_hodnota, false);
    // The overviews follow the office id, as the printed overview's pages do.
    std::sort(spravy.begin(), spravy.end());

    m_xml.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("pvpoj"), {});
    m_xml.SetAttribute(QStringLiteral("xmlns"), m_namespace, root, false, true);
    AppendLineBreak(root);
    // The date was settled once, so the overviews of one run share it even when the run passes
    // midnight.
    for (const qint32 sprava : spravy)
        AddPrehled(root, sprava, datum);
    return true;
}

// The second break may come before the children because the new element is already attached to its
// parent; the children go into the returned element and so stay ahead of that break.
CAoXMLNodePtr CBoExportPrehlSocpXML::AddKontejner(const CAoXMLNodePtr& rodic, const char* nazev)
{
    const CAoXMLNodePtr prvek = m_xml.AddElement(QLatin1String(nazev), rodic);
    AppendLineBreak(prvek);
    AppendLineBreak(rodic);
    return prvek;
}

void CBoExportPrehlSocpXML::AddText(const CAoXMLNodePtr& rodic, const char* nazev,
                                    const QString& text)
{
    const CAoXMLNodePtr prvek = m_xml.AddElement(QLatin1String(nazev), rodic);
    // A blank text still leaves its element in the document, only without content. A zero from
    // AddCislo is no blank text and is written as "0".
    if (!text.trimmed().isEmpty())
        m_xml.SetText(text, prvek, true, true);
    AppendLineBreak(rodic);
}

void CBoExportPrehlSocpXML::AddCislo(const CAoXMLNodePtr& rodic, const char* nazev, qint64 cislo)
{
    AddText(rodic, nazev, QString::number(cislo));
}

void CBoExportPrehlSocpXML::AddPrehled(const CAoXMLNodePtr& root, qint32 sprava,
                                       const QString& datum)
{
    CDaoZulpasDataFirma& db = *m_data.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = m_data.GetFirmaId();
    const quint16 kodData = m_param.kod_data;
    const qint32 pracovnik = m_param.expInfo.m_hodnota;

    CAoOrganizace urad;
    qint16 okres = 0;
    // A result of 0 means no record for the office. Both outputs are then reset, so the town and
    // the vs below find empty fields and take their fallbacks.
    if (db.LoadOrganizace(firma, sprava, &urad, &okres) == 0) {
        urad = CAoOrganizace();
        okres = static_cast<qint16>(kOkresBezOrganizacePvpoj);
    }
    QString nazevUradu = urad.misto;
    if (nazevUradu.isEmpty())
        nazevUradu = db.LoadAdresaOrg(firma, sprava).FormatObec();

    PrehlSocpPojistne p;
    // This call also fills p, whose days, cases and amounts go into the benefits part of the 2009
    // layout.
    const CBoSestPrehlSocp::Soucty s =
        CBoSestPrehlSocp::NacistSoucty(m_data, kodData, sprava, pracovnik, p);
    // The rates of the report's own period, as its printed overview uses them.
    const CBoSestPrehlSocp::Castky c = CBoSestPrehlSocp::SpocitatCastky(s, m_param.obdobiOd);
    // Benefits count only in the 2009 layout. With 10000 after discounts, 1500 as polovinaNahrad
    // and 800 in benefits, the difference is 7700 there and 8500 in the layout of 2010.
    const qint64 davky = m_l2009 ? c.davky : 0;
    const qint64 rozdil = c.poSlevach - c.polovinaNahrad - davky;
    // The head counts are the office's, whatever employee the run is for.
    qint32 pocet = 0;
    qint32 pocetSleva = 0;
    CDBSestavyPrehlSocp(m_data).CountPrehlSocp(kodData, sprava, true, true, true, false, false,
                                               true, pocet, true);
    CDBSestavyPrehlSocp(m_data).CountPrehlSocp(kodData, sprava, true, true, true, true, true, false,
                                               pocetSleva);

    const CAoXMLNodePtr prehled = m_xml.AddElement(QStringLiteral("prehled"), root);
    const auto atribut = [this, &prehled](const char* nazev, const QString& hodnota) {
        m_xml.SetAttribute(QLatin1String(nazev), hodnota, prehled, false, true);
    };
    atribut("typPrehledu", QStringLiteral("N"));
    atribut("verze", m_l2009 ? QStringLiteral("2009.2") : QStringLiteral("2010.1"));
    atribut("corrIDStorna", QString());
    // XML Schema takes this value as a namespace and a schema file parted by a blank, so the first
    // half must equal the xmlns below. Version, file and namespace change together with the
    // layout.
    atribut("xsi:schemaLocation", m_namespace + (m_l2009 ? QStringLiteral(" PVPOJ_2009_2_0.xsd")
                                                         : QStringLiteral(" PVPOJ_2010_1_0.xsd")));
    atribut("xmlns", m_namespace);
    atribut("xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    AppendLineBreak(prehled);
    AppendLineBreak(root);

    const CAoXMLNodePtr okresPrvek = AddKontejner(prehled, "okres");
    AddText(okresPrvek, "kodOSSZ", db.GetUzivCiselnikZkratka(firma, static_cast<quint16>(okres)));
    AddText(okresPrvek, "nazevOSSZ", nazevUradu);

    const CAoXMLNodePtr obdobi = AddKontejner(prehled, "obdobi");
    AddCislo(obdobi, "mesic", m_param.obdobiOd.GetMesic());
    AddCislo(obdobi, "rok", m_param.obdobiOd.GetRok());

    const CAoXMLNodePtr zam = AddKontejner(prehled, "zamestnavatel");
    QString vs;
    // The office's own record comes first, its bank connection second; office 0 looks at neither
    // and leaves the element empty.
    if (sprava != 0) {
        vs = urad.dic;
        if (vs.isEmpty())
            if (const CAoBankSpojeni* spoj = m_data.FindBankSpojeni(sprava))
                vs = spoj->varsymb;
    }
    AddText(zam, "vs", vs);
    const CAoOrganAdresa* firmaOrg = m_data.GetHlavickaOrganizace();
    const CAoOrganizace organizace = firmaOrg ? firmaOrg->organizace : CAoOrganizace();
    const CAoAdresa adresa = firmaOrg ? firmaOrg->adresa : CAoAdresa();
    AddText(zam, "IC", organizace.ico_kod);
    AddText(zam, "nazev", organizace.GetNazev());
    const CAoXMLNodePtr adresaPrvek = AddKontejner(zam, "adresa");
    AddText(adresaPrvek, "ulice", adresa.ulice);
    AddText(adresaPrvek, "cisloDomu", adresa.FormatCisloDomu());
    AddText(adresaPrvek, "obec", adresa.FormatObec());
    AddText(adresaPrvek, "PSC", adresa.GetPsc());
    AddText(adresaPrvek, "stat",
            adresa.stat_kod == kStatCeskoPvpoj ? QStringLiteral("CZ")
                                               : db.GetUzivCiselnikZkratka(firma, adresa.stat_kod));
    AddText(zam, "sazba", QStringLiteral("1"));
    AddCislo(zam, "pocetZamestnancu", pocet);

    const CAoXMLNodePtr pojistne = AddKontejner(prehled, "pojistne");
    AddCislo(pojistne, "uhrnVymerovacichZakladu", c.zakladNemDuch);
    AddCislo(pojistne, "uhrnPojistneho", c.pojistneNemDuch);
    AddCislo(pojistne, "uhrnVymerovacichZakladuDuchodove", c.zakladDuch);
    AddCislo(pojistne, "uhrnPojistnehoDuchodove", c.pojistneDuch);
    AddCislo(pojistne, "pojistneCelkem", c.pojistneCelkem);
    // The 2010 layout has no elements for the discounts, yet its final difference still starts
    // from the premium after them.
    if (m_l2009) {
        AddCislo(pojistne, "slevyPocetZamestnancu", pocetSleva);
        AddCislo(pojistne, "slevyVyse", c.sleva);
        AddCislo(pojistne, "rozdilPojistneSlevy", c.poSlevach);
    }

    const CAoXMLNodePtr nahrady = AddKontejner(prehled, "nahradyMzdy");
    AddCislo(nahrady, "uhrnZuctovanychNahrad", c.nahradyMzdy);
    AddCislo(nahrady, "polovinaZuctovanychNahrad", c.polovinaNahrad);

    if (m_l2009) {
        const CAoXMLNodePtr d = AddKontejner(prehled, "davky");
        AddCislo(d, "nemocenskeDny", p.nemocDny);
        AddCislo(d, "nemocenskeCastka", p.nemocKc);
        AddCislo(d, "osetrovneDny", p.osetrovaniDny);
        AddCislo(d, "osetrovneCastka", p.osetrovaniKc);
        AddCislo(d, "vypomocMaterstviPripady", p.materstviN);
        AddCislo(d, "vypomocMaterstviCastka", p.materstviKc);
        AddCislo(d, "vyrovnavaciPrispevekMaterstviPripady", p.vyrovnaniN);
        AddCislo(d, "vyrovnavaciPrispevekMaterstviCastka", p.vyrovnaniKc);
        // This is the amount taken off in the difference, not a new sum of the lines above, so the
        // two agree.
        AddCislo(d, "uhrnVyplacenychDavek", davky);
    }
    // The element's name follows the layout because its value does: benefits are taken off only
    // under the first name.
    AddCislo(prehled, m_l2009 ? "rozdilPojistneSlevyDavky" : "rozdilPojistneNahrady", rozdil);

    const CAoXMLNodePtr platba = AddKontejner(prehled, "platebniUdaje");
    // This is the employer's account, not the office's connection used for vs. The default
    // connection's id is handed over with the payment code; a result other than 0 replaces the
    // default, 0 keeps it, and with no connection found the element stays empty.
    const CAoBankSpojeni* spoj = m_data.GetVychoziSpojeni();
    const qint32 id = CDBSestavyPlatby(m_data).GetPlatbyKonfig().GetBankSpojFirmy(
        kPlatbaSocPojPvpoj, spoj ? spoj->bspoj_id : 0);
    if (id != 0)
        spoj = m_data.GetBankSpojeni(id);
    AddText(platba, "bankaCisloUctu", spoj ? spoj->FormatCisloUctu() : QString());

    const CAoXMLNodePtr osoba = AddKontejner(prehled, "pracovnik");
    // The element describes the current user of the program, not the employee whose id the local
    // pracovnik holds.
    const CBoUzivatelHodnoty& uzivatel = GetCasovyStav()->GetUzivatelRef().GetHodnoty();
    AddText(osoba, "jmeno", uzivatel.pjmeno);
    // A user without a surname of his own is named as the printed overview names him: by his
    // full name (the login name is no person's name).
    AddText(osoba, "prijmeni",
            uzivatel.prijmeni.isEmpty() ? GetCasovyStav()->GetUzivatelRef().GetCeleJmeno()
                                        : uzivatel.prijmeni);
    AddText(osoba, "telefon", uzivatel.telefon);
    AddText(osoba, "datumVyplneni", datum);

    AddText(prehled, "poznamka", QString());
}
