#include "export/xml/CBoExportRELDP09XML.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestReldp09.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr CBoExportXMLTexty kTextyReldp09{6128, 6129, 6130, 6131, 6132};
// The district item of an office without an organisation record.
constexpr quint16 kOkresBezOrganizace = 4608;
// The office of the sheets has no variable symbol of the employer.
constexpr int kZpravaReldp09BezVs = 6156;

// The month flags of a line, months 1 to 12 and the whole year.
const std::array<QString, 13> kMesiceReldp09 = {
    QStringLiteral("m1"), QStringLiteral("m2"),  QStringLiteral("m3"),  QStringLiteral("m4"),
    QStringLiteral("m5"), QStringLiteral("m6"),  QStringLiteral("m7"),  QStringLiteral("m8"),
    QStringLiteral("m9"), QStringLiteral("m10"), QStringLiteral("m11"), QStringLiteral("m12"),
    QStringLiteral("m13")};

QString prvnichReldp09(const QString& text, qsizetype pocet)
{
    return text.left(pocet);
}

// The birth number as its digits, whole: the schema takes nine or ten digits, and a number
// stored with its slash must lose the slash, not its last digit.
QString cislicRodnehoCisla(const QString& rodneCislo)
{
    QString cislice;
    for (const QChar c : rodneCislo)
        if (c.isDigit())
            cislice += c;
    return cislice;
}

// The postal code without its blanks: "602 00" cut to five characters would lose a digit.
QString pscReldp09(const QString& psc)
{
    QString bezMezer = psc;
    bezMezer.remove(QLatin1Char(' '));
    return bezMezer.left(5);
}

QString typListuReldp09(qint16 typ)
{
    if (typ >= 1 && typ <= 3)
        return QStringLiteral("0%1").arg(typ);
    return QString::number(typ);
}

} // namespace

CBoExportRELDP09XML::CBoExportRELDP09XML(const CAoSestParam& param, CDBSestavy& data,
                                         CBoExportTxtInfo& info, const QString& tiskAdresar,
                                         const QString& hostSchemat, OtazkaDavky otazkaDavky)
    : CBoExportXML(param, data, info, tiskAdresar, QStringLiteral("RELDP09"), kTextyReldp09),
      m_hostSchemat(hostSchemat), m_otazkaDavky(std::move(otazkaDavky)), m_vydano(param.vytvor_dat)
{
    m_zrusitelny = true;
}

CBoExportRELDP09XML::~CBoExportRELDP09XML() = default;

void CBoExportRELDP09XML::OnSaved()
{
    if (m_transakce)
        m_transakce->Commit();
    m_transakce.reset();
}

void CBoExportRELDP09XML::OnFailed()
{
    // Leaving the scope uncommitted rolls back the batch row and every copied sheet.
    m_transakce.reset();
    m_davka = 0;
}

void CBoExportRELDP09XML::setAttribute(const QString& nazev, const QString& hodnota,
                                       const CAoXMLNodePtr& prvek)
{
    m_xml.SetAttribute(nazev, hodnota, prvek, false, true);
}

QString CBoExportRELDP09XML::variabilniSymbol(qint32 sprava)
{
    CAoOrganizace urad;
    m_data.GetData<CDaoZulpasDataFirma>()->LoadOrganizace(m_data.GetFirmaId(), sprava, &urad);
    QString vs = urad.dic;
    if (vs.isEmpty() && sprava != 0)
        if (const CAoBankSpojeni* spojeni = m_data.FindBankSpojeni(sprava))
            vs = spojeni->varsymb;
    return vs;
}

const CBoExportRELDP09XML::UdajeUradu& CBoExportRELDP09XML::udajeUradu(qint32 sprava)
{
    const auto [nalezene, nove] = m_urady.try_emplace(sprava);
    UdajeUradu& u = nalezene->second;
    if (!nove)
        return u;
    CDaoZulpasDataFirma& data = *m_data.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = m_data.GetFirmaId();
    CAoOrganizace urad;
    qint16 okres = 0;
    if (data.LoadOrganizace(firma, sprava, &urad, &okres) == 0)
        okres = static_cast<qint16>(kOkresBezOrganizace);
    QString misto = urad.misto;
    if (misto.isEmpty())
        misto = data.LoadAdresaOrg(firma, sprava).FormatObec();
    u.okres = prvnichReldp09(data.GetUzivCiselnikZkratka(firma, static_cast<quint16>(okres)), 3);
    u.misto = prvnichReldp09(misto, 27);
    if (const CAoOrganAdresa* hlavicka = m_data.GetHlavickaOrganizace()) {
        u.firma = hlavicka->organizace.GetNazev();
        const QString obec = hlavicka->adresa.FormatObec();
        if (!obec.isEmpty())
            u.firma += QStringLiteral(", ") + obec;
        u.ico = hlavicka->organizace.ico_kod;
    }
    u.vs = variabilniSymbol(sprava);
    return u;
}

bool CBoExportRELDP09XML::BuildDocument()
{
    m_urady.clear();
    const bool zDavky =
        m_info.KodLst() == kSestavaDavky || m_info.KodLst() == kSestavaDavkyFormular;
    const qint32 davka = zDavky ? m_param.expInfo.m_hodnota : 0;
    const qint32 jenPracovnik = zDavky ? m_param.subjekt_id : 0;
    if (zDavky) {
        if (davka == 0)
            return false;
        // The sheets were issued with their batch.
        CDBSestavyReldp09(m_data).GetDavkaVydano(davka, m_vydano);
    }

    std::vector<qint32> spravy;
    if (zDavky)
        CDBSestavyReldp09(m_data).ListDavkaSpravy(
            davka, spravy, jenPracovnik != 0 ? std::optional<qint32>(jenPracovnik) : std::nullopt);
    else
        CDBSestavyReldp09(m_data).ListReldp09Spravy(spravy);
    std::sort(spravy.begin(), spravy.end());
    // The authority refuses sheets without the employer's variable symbol (a number): the clerk
    // is told which office lacks it before anything is written.
    for (const qint32 sprava : spravy) {
        const QString& vs = udajeUradu(sprava).vs;
        bool cislo = false;
        vs.toLongLong(&cislo);
        if (!cislo) {
            QString text = platform::tr(kZpravaReldp09BezVs);
            text.replace(QLatin1String("%s"), QString::number(sprava));
            throw std::runtime_error(text.toStdString());
        }
    }
    if (!zDavky && !spravy.empty() && m_otazkaDavky && m_otazkaDavky()) {
        m_transakce = std::make_unique<CDaoTransScopeGuard>(
            m_data.GetData<CDaoZulpasDataFirma>()->GetTransScope());
        m_davka = CDBSestavyReldp09(m_data).CreateDavkaReldp09(CDBSestavyReldp09::kDavkaExport);
    }
    const CAoXMLNodePtr root = AddRoot();
    // The employees of every office first: the window's bar steps once per employee.
    std::vector<std::vector<qint32>> pracovniciUradu;
    int vsech = 0;
    for (const qint32 sprava : spravy) {
        std::vector<qint32>& pracovnici = pracovniciUradu.emplace_back();
        if (!zDavky)
            CDBSestavyReldp09(m_data).ListReldp09Pracovnici(sprava, pracovnici);
        else if (jenPracovnik != 0)
            pracovnici.push_back(jenPracovnik);
        else
            CDBSestavyReldp09(m_data).ListDavkaPracovnici(davka, sprava, pracovnici);
        vsech += int(pracovnici.size());
    }
    if (m_prubeh)
        m_prubeh->SetRange(0, vsech);
    // The sheets of the work tables come in one read of each table, those of a batch employee
    // by employee.
    std::map<std::pair<qint32, qint32>, CDBSestavyReldp09::Reldp09List> listy;
    if (!zDavky)
        CDBSestavyReldp09(m_data).ReadReldp09Listy(listy);
    const CDBSestavyReldp09::Reldp09List zadny;
    qint32 poradi = 0;
    for (std::size_t urad = 0; urad < spravy.size(); ++urad) {
        const qint32 sprava = spravy[urad];
        for (const qint32 pracovnik : pracovniciUradu[urad]) {
            CDBSestavyReldp09::Reldp09List zDavkyList;
            const CDBSestavyReldp09::Reldp09List* list = &zadny;
            if (zDavky) {
                nacistListDavky(davka, pracovnik, sprava, zDavkyList);
                list = &zDavkyList;
            } else if (const auto nalezeny = listy.find({sprava, pracovnik});
                       nalezeny != listy.end()) {
                list = &nalezeny->second;
            }
            if (m_davka != 0)
                CDBSestavyReldp09(m_data).StoreReldp09Prac(pracovnik, m_davka, sprava);
            for (const auto& [stranka, radky] : list->stranky) {
                // The sheet's type is that of its last line.
                const CAoXMLNodePtr eldp =
                    AddSheet(root, list->osoba, sprava, ++poradi,
                             radky.empty() ? qint16(0) : radky.back().second.eldp_typ);
                AddClient(eldp, list->osoba);
                if (m_davka != 0)
                    for (const auto& radek : radky)
                        CDBSestavyReldp09(m_data).StoreReldp09Poj(pracovnik, m_davka, sprava,
                                                                  stranka, radek.first);
                COleDateTime vydanoCinnosti = InitDatumNull();
                AddItems(eldp, radky, vydanoCinnosti);
                AddComp(eldp, sprava, vydanoCinnosti);
            }
            KrokPrubehu();
        }
    }
    return poradi > 0;
}

void CBoExportRELDP09XML::nacistListDavky(qint32 davka, qint32 pracovnik, qint32 sprava,
                                          CDBSestavyReldp09::Reldp09List& list)
{
    CDBSestavyReldp09 uloziste(m_data);
    std::vector<qint32> stranky;
    uloziste.ListDavkaStranky(davka, pracovnik, sprava, stranky);
    if (!stranky.empty())
        uloziste.LoadReldp09Prac(davka, pracovnik, sprava, list.osoba);
    for (const qint32 stranka : stranky) {
        std::vector<qint32> cisla;
        uloziste.ListDavkaRadky(davka, pracovnik, sprava, stranka, cisla);
        std::sort(cisla.begin(), cisla.end());
        // Every line under its own number: numbers with a gap between them keep it.
        std::vector<std::pair<qint32, CAoReldp09Poj>>& radky = list.stranky[stranka];
        for (const qint32 cislo : cisla) {
            CAoReldp09Poj radka;
            uloziste.LoadReldp09Poj(davka, pracovnik, sprava, stranka, cislo, radka);
            radky.emplace_back(cislo, std::move(radka));
        }
    }
}

CAoXMLNodePtr CBoExportRELDP09XML::AddRoot()
{
    // The sheets of a whole firm are written as they are made, never held as a tree; a printer
    // port takes the document held whole.
    if (m_info.IsTiskarna())
        m_xml.NewDocument(QStringLiteral("1.0"));
    else
        m_xml.NewStreamedDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("RELDP"), {});
    setAttribute(QStringLiteral("version"), QStringLiteral("2009.1"), root);
    setAttribute(QStringLiteral("xmlns"), m_hostSchemat + QStringLiteral("/ELDP09"), root);
    AppendLineBreak(root);
    return root;
}

CAoXMLNodePtr CBoExportRELDP09XML::AddSheet(const CAoXMLNodePtr& root, const CAoReldp09Prac& osoba,
                                            qint32 sprava, qint32 poradi, qint16 typListu)
{
    const UdajeUradu& urad = udajeUradu(sprava);
    const CAoXMLNodePtr eldp = m_xml.AddElement(QStringLiteral("eldp09"), root);
    setAttribute(QStringLiteral("sqnr"), QString::number(poradi), eldp);
    setAttribute(QStringLiteral("yer"), QString::number(osoba.eldp_rok), eldp);
    setAttribute(QStringLiteral("typ"), typListuReldp09(typListu), eldp);
    setAttribute(QStringLiteral("dre"), FormatDatumISO(osoba.eldp_oprava), eldp);
    setAttribute(QStringLiteral("tco"), QString(), eldp);
    setAttribute(QStringLiteral("dep"), urad.okres, eldp);
    setAttribute(QStringLiteral("nam"), urad.misto, eldp);
    AppendLineBreak(eldp);
    return eldp;
}

CAoXMLNodePtr CBoExportRELDP09XML::AddClient(const CAoXMLNodePtr& eldp, const CAoReldp09Prac& osoba)
{
    const CAoXMLNodePtr client = m_xml.AddElement(QStringLiteral("client"), eldp);
    setAttribute(QStringLiteral("bno"), cislicRodnehoCisla(osoba.rodne_cislo), client);
    AppendLineBreak(client);
    const CAoXMLNodePtr name = m_xml.AddElement(QStringLiteral("name"), client);
    setAttribute(QStringLiteral("sur"), prvnichReldp09(osoba.prijmeni, 50), name);
    setAttribute(QStringLiteral("fir"), prvnichReldp09(osoba.jmeno, 50), name);
    setAttribute(QStringLiteral("tit"), prvnichReldp09(osoba.titul, 30), name);
    AppendLineBreak(client);
    const CAoXMLNodePtr adr = m_xml.AddElement(QStringLiteral("adr"), client);
    setAttribute(QStringLiteral("cit"), prvnichReldp09(osoba.obec, 50), adr);
    setAttribute(QStringLiteral("str"), prvnichReldp09(osoba.ulice, 50), adr);
    setAttribute(QStringLiteral("num"), prvnichReldp09(osoba.cislo_domu, 12), adr);
    setAttribute(QStringLiteral("pos"), prvnichReldp09(osoba.posta, 50), adr);
    setAttribute(QStringLiteral("pnu"), pscReldp09(osoba.psc), adr);
    setAttribute(QStringLiteral("cnt"), prvnichReldp09(osoba.stat, 2), adr);
    AppendLineBreak(client);
    const CAoXMLNodePtr birth = m_xml.AddElement(QStringLiteral("birth"), client);
    setAttribute(QStringLiteral("dat"), FormatDatumISO(osoba.datum_narozeni), birth);
    setAttribute(QStringLiteral("nam"), prvnichReldp09(osoba.rodne_prijmeni, 50), birth);
    setAttribute(QStringLiteral("cit"), prvnichReldp09(osoba.misto_narozeni, 50), birth);
    AppendLineBreak(eldp);
    return eldp;
}

CAoXMLNodePtr
CBoExportRELDP09XML::AddItems(const CAoXMLNodePtr& eldp,
                              const std::vector<std::pair<qint32, CAoReldp09Poj>>& radky,
                              COleDateTime& vydanoCinnosti)
{
    vydanoCinnosti = radky.empty() ? InitDatumNull() : radky.front().second.vyd_cinn_od;
    qint64 vylouceno = 0;
    qint64 zaklad = 0;
    qint64 odecteno = 0;
    for (const auto& radek : radky) {
        vylouceno += radek.second.vylouc_doby[0];
        zaklad += radek.second.vymer_zaklad[0];
        odecteno += radek.second.doby_odecet[0];
    }
    // The sums stand before the lines, so they are summed first.
    const CAoXMLNodePtr items = m_xml.AddElement(QStringLiteral("items"), eldp);
    setAttribute(QStringLiteral("coun"), QString::number(radky.size()), items);
    setAttribute(QStringLiteral("sdex"), QString::number(vylouceno), items);
    setAttribute(QStringLiteral("sinc"), QString::number(zaklad), items);
    setAttribute(QStringLiteral("sdar"), QString::number(odecteno), items);
    for (const auto& [cislo, r] : radky) {
        AppendLineBreak(items);
        const CAoXMLNodePtr t1 = m_xml.AddElement(QStringLiteral("t1"), items);
        setAttribute(QStringLiteral("row"), QString::number(cislo), t1);
        setAttribute(QStringLiteral("cod"), prvnichReldp09(r.kod, 3), t1);
        setAttribute(QStringLiteral("sre"),
                     r.maly_rozsah != 0 ? QStringLiteral("A") : QStringLiteral("N"), t1);
        setAttribute(QStringLiteral("fro"), FormatDatumISO(r.cinn_od), t1);
        setAttribute(QStringLiteral("to"), FormatDatumISO(r.cinn_do), t1);
        setAttribute(QStringLiteral("din"), QString::number(r.dny), t1);
        for (std::size_t m = 0; m < kMesiceReldp09.size(); ++m)
            setAttribute(kMesiceReldp09[m], r.mesice[m] != 0 ? QStringLiteral("X") : QString(), t1);
        setAttribute(QStringLiteral("inc"), QString::number(r.vymer_zaklad[0]), t1);
        setAttribute(QStringLiteral("dex"), QString::number(r.vylouc_doby[0]), t1);
        setAttribute(QStringLiteral("dar"), QString::number(r.doby_odecet[0]), t1);
    }
    AppendLineBreak(eldp);
    return eldp;
}

CAoXMLNodePtr CBoExportRELDP09XML::AddComp(const CAoXMLNodePtr& eldp, qint32 sprava,
                                           const COleDateTime& vydanoCinnosti)
{
    const UdajeUradu& urad = udajeUradu(sprava);
    const CAoXMLNodePtr comp = m_xml.AddElement(QStringLiteral("comp"), eldp);
    setAttribute(QStringLiteral("nam"), urad.firma, comp);
    setAttribute(QStringLiteral("id"), urad.ico, comp);
    setAttribute(QStringLiteral("vs"), urad.vs, comp);
    setAttribute(QStringLiteral("cre"), FormatDatumISO(m_vydano), comp);
    setAttribute(QStringLiteral("fro"), FormatDatumISO(vydanoCinnosti), comp);
    AppendLineBreak(eldp);
    return eldp;
}
