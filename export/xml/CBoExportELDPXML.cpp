#include "export/xml/CBoExportELDPXML.h"

#include "common/Datum.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <algorithm>
#include <vector>

namespace {

constexpr CBoExportXMLTexty kTextyEldpXml{6128, 6129, 6130, 6131, 6132};
// The report id of the older form's data in the work table.
constexpr quint16 kEldpXmlDruhPrace = 38;

// An amount: plain decimal, empty for 0.
QString eldpXmlCastka(qint64 n)
{
    return n != 0 ? QString::number(n) : QString();
}

} // namespace

CBoExportELDPXML::CBoExportELDPXML(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info, const QString& tiskAdresar,
                                   OtazkaDavky otazkaDavky)
    : CBoExportXML(param, data, info, tiskAdresar, QStringLiteral("RELDP"), kTextyEldpXml),
      m_otazkaDavky(std::move(otazkaDavky))
{
}

CBoExportELDPXML::~CBoExportELDPXML() = default;

void CBoExportELDPXML::OnSaved()
{
    if (m_transakce)
        m_transakce->Commit();
    m_transakce.reset();
}

void CBoExportELDPXML::OnFailed()
{
    // Leaving the scope uncommitted rolls back the batch row and every copied sheet.
    m_transakce.reset();
    m_davka = 0;
}

QString CBoExportELDPXML::NormujPsc(const QString& psc)
{
    QString cislice = psc;
    cislice.remove(QLatin1Char(' '));
    bool cislo = false;
    const int n = cislice.toInt(&cislo);
    if (cislice.size() == 5 && cislo &&
        std::all_of(cislice.begin(), cislice.end(), [](QChar c) { return c.isDigit(); }))
        return QStringLiteral("%1").arg(n, n < 1000 ? 3 : 5, 10, QLatin1Char('0'));
    return psc.trimmed();
}

QString CBoExportELDPXML::IdOrganizace(const QString& ico)
{
    if (ico.isEmpty())
        return {};
    return QString(QStringLiteral("00000000") + ico).right(8);
}

void CBoExportELDPXML::setAttribute(const char* nazev, const QString& hodnota,
                                    const CAoXMLNodePtr& prvek)
{
    m_xml.SetAttribute(QLatin1String(nazev), hodnota, prvek, false, true);
}

bool CBoExportELDPXML::BuildDocument()
{
    const bool zDavky =
        m_info.KodLst() == kSestavaDavky || m_info.KodLst() == kSestavaDavkyFormular;
    const qint32 davka = zDavky ? m_param.expInfo.m_hodnota : 0;
    // A batch's sheets are listed from the batch itself, in the firm: no other firm's or
    // user's sheets come into the filing.
    std::vector<CDBSestavyEldp04::ListEldp04> listy;
    CDBSestavyEldp04(m_data).ListListyEldpExportu(zDavky, davka, m_param.subjekt_id, listy);
    const quint16 druh = zDavky ? m_info.KodLst() : kEldpXmlDruhPrace;
    if (!zDavky && !listy.empty() && m_otazkaDavky && m_otazkaDavky()) {
        m_transakce = std::make_unique<CDaoTransScopeGuard>(
            m_data.GetData<CDaoZulpasDataZaklad>()->GetTransScope());
        m_davka = CDBSestavyEldp04(m_data).CreateDavkaReldp04(CDBSestavyReldp09::kDavkaExport);
    }
    CAoXMLNodePtr root;
    qint32 predchozi = 0;
    CAoEldp04Listek listek;
    for (const CDBSestavyEldp04::ListEldp04& k : listy) {
        // An employee's lines of the year go into the new batch once, as his first page is read.
        const qint32 ulozit = m_davka != 0 && k.pracovnik != predchozi ? m_davka : 0;
        predchozi = k.pracovnik;
        listek.Clear();
        CDBSestavyEldp04(m_data).ReadEldp04Listek(druh, k.pracovnik, k.rok, davka, listek,
                                                  k.stranka, ulozit);
        // The employer comes from the first sheet, also when that one is skipped.
        if (!root)
            root = AddRoot(listek);
        QString rc = listek.rodne_cislo;
        while (!rc.isEmpty() && rc.back().isSpace())
            rc.chop(1);
        if (rc.isEmpty())
            continue;
        AddSheet(root, listek);
    }
    return static_cast<bool>(root);
}

CAoXMLNodePtr CBoExportELDPXML::AddRoot(const CAoEldp04Listek& l)
{
    m_xml.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("RELDP"), {});
    setAttribute("id", IdOrganizace(l.org_ico), root);
    setAttribute("vs", l.org_varsym, root);
    setAttribute("nam", l.org_nazev, root);
    setAttribute("cit", l.org_obec, root);
    setAttribute("str", l.org_ulice, root);
    setAttribute("num", l.org_cislo_domu, root);
    setAttribute("pnu", NormujPsc(l.org_psc), root);
    AppendLineBreak(root);
    return root;
}

void CBoExportELDPXML::AddSheet(const CAoXMLNodePtr& root, const CAoEldp04Listek& l)
{
    const CAoXMLNodePtr reldp = m_xml.AddElement(QStringLiteral("reldp"), root);
    setAttribute("yer", QString::number(l.rok), reldp);
    setAttribute("typ", QStringLiteral("%1").arg(l.typ, 2, 10, QLatin1Char('0')), reldp);
    setAttribute("dre", FormatDatumISO(l.oprava), reldp);
    AppendLineBreak(reldp);

    const CAoXMLNodePtr client = m_xml.AddElement(QStringLiteral("client"), reldp);
    setAttribute("bno", l.rodne_cislo, client);
    AppendLineBreak(client);
    const CAoXMLNodePtr name = m_xml.AddElement(QStringLiteral("name"), client);
    setAttribute("sur", l.prijmeni, name);
    setAttribute("fir", l.jmeno, name);
    setAttribute("tit", l.titul, name);
    AppendLineBreak(client);
    const CAoXMLNodePtr adr = m_xml.AddElement(QStringLiteral("adr"), client);
    setAttribute("cit", l.obec, adr);
    setAttribute("str", l.ulice, adr);
    setAttribute("num", l.cislo_domu, adr);
    setAttribute("pos", l.posta, adr);
    setAttribute("pnu", NormujPsc(l.psc), adr);
    AppendLineBreak(client);
    const CAoXMLNodePtr birth = m_xml.AddElement(QStringLiteral("birth"), client);
    setAttribute("dat", FormatDatumISO(l.datum_narozeni), birth);
    setAttribute("nam", l.rodne_prijmeni, birth);
    setAttribute("cit", l.misto_narozeni, birth);
    AppendLineBreak(client);
    AppendLineBreak(reldp);

    if (!l.radky.empty() || !l.sluzby.empty())
        addItems(reldp, l);

    const CAoXMLNodePtr comp = m_xml.AddElement(QStringLiteral("comp"), reldp);
    setAttribute("nam", l.org_nazev, comp);
    setAttribute("id", IdOrganizace(l.org_ico), comp);
    setAttribute("vs", l.org_varsym, comp);
    setAttribute("cre", FormatDatumISO(l.vyhotoveno), comp);
    setAttribute("fro", FormatDatumISO(l.zamestnan_od), comp);
    AppendLineBreak(comp);
    const CAoXMLNodePtr adrOrg = m_xml.AddElement(QStringLiteral("adr"), comp);
    setAttribute("cit", l.org_obec, adrOrg);
    setAttribute("str", l.org_ulice, adrOrg);
    setAttribute("num", l.org_cislo_domu, adrOrg);
    setAttribute("pnu", NormujPsc(l.org_psc), adrOrg);
    AppendLineBreak(comp);
    AppendLineBreak(reldp);
    AppendLineBreak(root);
}

void CBoExportELDPXML::addItems(const CAoXMLNodePtr& reldp, const CAoEldp04Listek& l)
{
    const CAoXMLNodePtr items = m_xml.AddElement(QStringLiteral("items"), reldp);
    setAttribute("coun", QStringLiteral("0"), items);
    setAttribute("sdex", QStringLiteral("0"), items);
    setAttribute("sinc", QStringLiteral("0"), items);
    setAttribute("sdar", QStringLiteral("0"), items);
    AppendLineBreak(items);
    qint32 vylouceno = 0;
    qint32 zaklad = 0;
    qint32 odecteno = 0;
    int radek = 0;
    for (const CAoEldp04Radek& r : l.radky) {
        const CAoXMLNodePtr t1 = m_xml.AddElement(QStringLiteral("t1"), items);
        setAttribute("row", QString::number(++radek), t1);
        setAttribute("cod", r.kod, t1);
        setAttribute("fro", FormatDatumISO(r.od), t1);
        setAttribute("to", FormatDatumISO(r.do_), t1);
        setAttribute("din", eldpXmlCastka(r.dny), t1);
        for (int m = 0; m < 13; ++m)
            m_xml.SetAttribute(QStringLiteral("m%1").arg(m + 1),
                               r.mesice[std::size_t(m)] != 0 ? QStringLiteral("X") : QString(), t1,
                               false, true);
        setAttribute("inc", eldpXmlCastka(r.zaklad), t1);
        setAttribute("dex", eldpXmlCastka(r.vylouceno), t1);
        setAttribute("dar", eldpXmlCastka(r.odecteno), t1);
        AppendLineBreak(items);
        vylouceno += r.vylouceno;
        zaklad += r.zaklad;
        odecteno += r.odecteno;
    }
    int doby = 0;
    for (const CAoEldp04Sluzba* s : {&l.sluzba1, &l.sluzba2}) {
        if (s->druh == 0)
            continue;
        const CAoXMLNodePtr t2 = m_xml.AddElement(QStringLiteral("t2"), items);
        setAttribute("row", QString::number(++doby), t2);
        setAttribute("cod", QString(QChar(s->druh)) + eldpXmlCastka(s->pocet), t2);
        setAttribute("fro", FormatDatumISO(s->od), t2);
        setAttribute("to", FormatDatumISO(s->do_), t2);
        AppendLineBreak(items);
    }
    setAttribute("coun", QString::number(radek + doby), items);
    setAttribute("sdex", eldpXmlCastka(vylouceno), items);
    setAttribute("sinc", eldpXmlCastka(zaklad), items);
    setAttribute("sdar", eldpXmlCastka(odecteno), items);
    AppendLineBreak(reldp);
}
