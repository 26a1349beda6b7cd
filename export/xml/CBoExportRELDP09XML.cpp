#include "export/xml/CBoExportRELDP09XML.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/Psc.h"
#include "common/XmlTreeIO.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestReldp09.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZaznamSady.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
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
// The same in a period that may only be read (a closed year's archive, a past month): the page
// the message names only shows the office there, so it names the road to the present, whose
// office data the archive's sheets read too.
constexpr int kZpravaReldp09BezVsJenCteni = 48763;
// The filing written into several files: their number, the most sheets of one, their names.
constexpr int kZpravaVicSouboru = 48350;
constexpr int kZpravaReldp09Psc = 48762;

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

// An address at home with a postal code that is not five digits (a place typed into the box)
// stops the export with the employee and the text named: cut to five characters it would reach
// the authority as another code.
void zkontrolovatPscReldp09(const CAoReldp09Prac& osoba)
{
    if (osoba.stat != u"CZ" || osoba.psc.trimmed().isEmpty() || ParsePsc(osoba.psc) != 0)
        return;
    const QString jmeno = QString(osoba.prijmeni + u' ' + osoba.jmeno).trimmed();
    throw std::runtime_error(
        platform::tr(kZpravaReldp09Psc).arg(jmeno, osoba.psc.trimmed()).toStdString());
}

} // namespace

struct CBoExportRELDP09XML::NazvyReldp09
{
    explicit NazvyReldp09(const XmlNodeWriter& w)
        : eldp09(w.MakeName(QStringLiteral("eldp09"))), sqnr(w.MakeName(QStringLiteral("sqnr"))),
          yer(w.MakeName(QStringLiteral("yer"))), typ(w.MakeName(QStringLiteral("typ"))),
          dre(w.MakeName(QStringLiteral("dre"))), tco(w.MakeName(QStringLiteral("tco"))),
          dep(w.MakeName(QStringLiteral("dep"))), nam(w.MakeName(QStringLiteral("nam"))),
          client(w.MakeName(QStringLiteral("client"))), bno(w.MakeName(QStringLiteral("bno"))),
          name(w.MakeName(QStringLiteral("name"))), sur(w.MakeName(QStringLiteral("sur"))),
          fir(w.MakeName(QStringLiteral("fir"))), tit(w.MakeName(QStringLiteral("tit"))),
          adr(w.MakeName(QStringLiteral("adr"))), cit(w.MakeName(QStringLiteral("cit"))),
          str(w.MakeName(QStringLiteral("str"))), num(w.MakeName(QStringLiteral("num"))),
          pos(w.MakeName(QStringLiteral("pos"))), pnu(w.MakeName(QStringLiteral("pnu"))),
          cnt(w.MakeName(QStringLiteral("cnt"))), birth(w.MakeName(QStringLiteral("birth"))),
          dat(w.MakeName(QStringLiteral("dat"))), items(w.MakeName(QStringLiteral("items"))),
          coun(w.MakeName(QStringLiteral("coun"))), sdex(w.MakeName(QStringLiteral("sdex"))),
          sinc(w.MakeName(QStringLiteral("sinc"))), sdar(w.MakeName(QStringLiteral("sdar"))),
          t1(w.MakeName(QStringLiteral("t1"))), row(w.MakeName(QStringLiteral("row"))),
          cod(w.MakeName(QStringLiteral("cod"))), sre(w.MakeName(QStringLiteral("sre"))),
          fro(w.MakeName(QStringLiteral("fro"))), to(w.MakeName(QStringLiteral("to"))),
          din(w.MakeName(QStringLiteral("din"))), inc(w.MakeName(QStringLiteral("inc"))),
          dex(w.MakeName(QStringLiteral("dex"))), dar(w.MakeName(QStringLiteral("dar"))),
          comp(w.MakeName(QStringLiteral("comp"))), id(w.MakeName(QStringLiteral("id"))),
          vs(w.MakeName(QStringLiteral("vs"))), cre(w.MakeName(QStringLiteral("cre"))),
          tcoPrazdne(w.MakeAttribute(tco, {})), sreA(w.MakeAttribute(sre, u"A")),
          sreN(w.MakeAttribute(sre, u"N"))
    {
        // The month flags of a line, months 1 to 12 and the whole year, set and not set.
        for (int m = 1; m <= 13; ++m) {
            const XmlNodeWriter::Name mesic = w.MakeName(QStringLiteral("m%1").arg(m));
            mesicX.push_back(w.MakeAttribute(mesic, u"X"));
            mesicPrazdny.push_back(w.MakeAttribute(mesic, {}));
        }
    }

    XmlNodeWriter::Name eldp09, sqnr, yer, typ, dre, tco, dep, nam;
    XmlNodeWriter::Name client, bno, name, sur, fir, tit, adr, cit, str, num, pos, pnu, cnt;
    XmlNodeWriter::Name birth, dat, items, coun, sdex, sinc, sdar;
    XmlNodeWriter::Name t1, row, cod, sre, fro, to, din, inc, dex, dar;
    XmlNodeWriter::Name comp, id, vs, cre;
    XmlNodeWriter::Attribute tcoPrazdne, sreA, sreN;
    std::vector<XmlNodeWriter::Attribute> mesicX;
    std::vector<XmlNodeWriter::Attribute> mesicPrazdny;
};

// What every sheet of an office writes of the office, the employer and the issue date.
struct CBoExportRELDP09XML::AtributyUradu
{
    XmlNodeWriter::Attribute dep;
    XmlNodeWriter::Attribute nam;
    XmlNodeWriter::Attribute firma;
    XmlNodeWriter::Attribute ico;
    XmlNodeWriter::Attribute vs;
    XmlNodeWriter::Attribute vydano;
};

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
    // Leaving the scope uncommitted rolls back the batch row and every copied sheet; the files
    // put aside go with their private folder.
    m_transakce.reset();
    m_davka = 0;
    m_slozka.reset();
    m_souboru = 0;
}

QString CBoExportRELDP09XML::cestaSouboru(int cislo) const
{
    if (cislo == 1)
        return m_cesta;
    // A name without an extension gets none: "-2" ends it, not a bare dot.
    const QFileInfo prvni(m_cesta);
    QString nazev = prvni.completeBaseName() + QLatin1Char('-') + QString::number(cislo);
    if (!prvni.suffix().isEmpty())
        nazev += QLatin1Char('.') + prvni.suffix();
    return prvni.dir().filePath(nazev);
}

void CBoExportRELDP09XML::otevritSlozku()
{
    if (m_slozka)
        return;
    m_slozka = std::make_unique<platform::PrivateFolder>(QFileInfo(m_cesta).absolutePath());
    if (!m_slozka->Open())
        throw std::runtime_error(m_slozka->ErrorString().toStdString());
}

XmlNodeWriter& CBoExportRELDP09XML::dalsiSoubor()
{
    otevritSlozku();
    ++m_souboru;
    OdmitnoutNeprepsatelny(cestaSouboru(m_souboru));
    m_xml.Save(m_slozka->FilePath(QString::number(m_souboru) + QStringLiteral(".XML")),
               cestaSouboru(m_souboru));
    return m_xml.WriteInside(AddRoot());
}

bool CBoExportRELDP09XML::jeDalsiSoubor(const QString& nazev) const
{
    // "<first name's base>-<number>" with the first name's extension, as cestaSouboru names.
    const QFileInfo prvni(m_cesta);
    const QString pripona =
        prvni.suffix().isEmpty() ? QString() : QLatin1Char('.') + prvni.suffix();
    const QString zaklad = prvni.completeBaseName() + QLatin1Char('-');
    if (!nazev.startsWith(zaklad) || !nazev.endsWith(pripona))
        return false;
    const QStringView cislo =
        QStringView(nazev).mid(zaklad.size(), nazev.size() - zaklad.size() - pripona.size());
    bool ok = false;
    return !cislo.isEmpty() && !cislo.startsWith(u'0') && cislo.toInt(&ok) >= 2 && ok;
}

void CBoExportRELDP09XML::SaveDocument()
{
    const CBoZaznamSady zaznam(m_cesta);
    if (m_souboru == 0) {
        // One file with no earlier filing of several beside it: the plain save.
        if (m_info.IsTiskarna() || !QFileInfo::exists(zaznam.Cesta())) {
            CBoExportXML::SaveDocument();
            return;
        }
        otevritSlozku();
    }
    ++m_souboru;
    OdmitnoutNeprepsatelny(cestaSouboru(m_souboru));
    m_xml.Save(m_slozka->FilePath(QString::number(m_souboru) + QStringLiteral(".XML")),
               cestaSouboru(m_souboru));
    std::vector<std::pair<QString, QString>> soubory;
    std::vector<std::pair<QString, QString>> zaznamu;
    QStringList nazvy;
    for (int i = 1; i <= m_souboru; ++i) {
        const QString zde = QString::number(i) + QStringLiteral(".XML");
        soubory.emplace_back(zde, cestaSouboru(i));
        nazvy.append(QFileInfo(cestaSouboru(i)).fileName());
        zaznamu.emplace_back(nazvy.back(), m_slozka->FilePath(zde));
    }
    // The earlier filing's further files that this one does not replace go with it, those
    // still as the program wrote them; a filing of several files records its own for the next.
    std::vector<platform::PrivateFolder::Removal> odebrat =
        zaznam.Zbyle(nazvy, [this](const QString& nazev) { return jeDalsiSoubor(nazev); });
    if (m_souboru > 1) {
        const QString zde = QStringLiteral("zaznam");
        if (const QString chyba = CBoZaznamSady::Zapsat(*m_slozka, zde, zaznamu); !chyba.isEmpty())
            throw std::runtime_error(chyba.toStdString());
        soubory.emplace_back(zde, zaznam.Cesta());
    } else {
        const std::vector<platform::PrivateFolder::Removal> zaznamSady = zaznam.Odebrani();
        odebrat.insert(odebrat.end(), zaznamSady.begin(), zaznamSady.end());
    }
    if (!m_slozka->Commit(soubory, odebrat))
        throw std::runtime_error(m_slozka->ErrorString().toStdString());
    m_slozka.reset();
    if (m_souboru == 1)
        return;
    // The driver shows the first file's path after the text.
    m_uspech = platform::tr(kZpravaVicSouboru)
                   .arg(QString::number(m_souboru), QString::number(kNejviceListu),
                        nazvy.join(QStringLiteral(", ")));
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
    u.okres = data.GetUzivCiselnikZkratka(firma, static_cast<quint16>(okres)).left(3);
    u.misto = misto.left(27);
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
            const CBoCasovyStav* stav = m_data.GetCasovyStav();
            if (stav && stav->IsJenProCteni())
                throw std::runtime_error(platform::tr(kZpravaReldp09BezVsJenCteni)
                                             .arg(QString::number(sprava))
                                             .toStdString());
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
    m_atributyUradu.clear();
    m_slozka.reset();
    m_souboru = 0;
    XmlNodeWriter* w = &m_xml.WriteInside(AddRoot());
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
    // The sheet's number in its file.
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
            if (!list->stranky.empty())
                zkontrolovatPscReldp09(list->osoba);
            if (m_davka != 0)
                CDBSestavyReldp09(m_data).StoreReldp09Prac(pracovnik, m_davka, sprava);
            for (const auto& [stranka, radky] : list->stranky) {
                // A file full, the sheets go on in the next one, numbered from 1 again; a
                // printer port takes them all.
                if (poradi == kNejviceListu && !m_info.IsTiskarna()) {
                    w = &dalsiSoubor();
                    poradi = 0;
                }
                // The sheet's type is that of its last line.
                AddSheet(*w, list->osoba, sprava, ++poradi,
                         radky.empty() ? qint16(0) : radky.back().second.eldp_typ);
                AddClient(*w, list->osoba);
                if (m_davka != 0)
                    for (const auto& radek : radky)
                        CDBSestavyReldp09(m_data).StoreReldp09Poj(pracovnik, m_davka, sprava,
                                                                  stranka, radek.first);
                COleDateTime vydanoCinnosti = InitDatumNull();
                AddItems(*w, radky, vydanoCinnosti);
                AddComp(*w, sprava, vydanoCinnosti);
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
    // The sheets of a whole firm are written as they are made, never held as a tree.
    m_xml.NewStreamedDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("RELDP"), {});
    m_xml.SetAttribute(QStringLiteral("version"), QStringLiteral("2009.1"), root, false, true);
    m_xml.SetAttribute(QStringLiteral("xmlns"), m_hostSchemat + QStringLiteral("/ELDP09"), root,
                       false, true);
    AppendLineBreak(root);
    // Every document of a run is UTF-8 (its declaration names no encoding): the names checked
    // for the first hold for the others.
    if (!m_nazvy)
        m_nazvy = std::make_unique<const NazvyReldp09>(m_xml.WriteInside(root));
    return root;
}

const CBoExportRELDP09XML::AtributyUradu& CBoExportRELDP09XML::atributyUradu(XmlNodeWriter& w,
                                                                             qint32 sprava)
{
    if (const auto nalezene = m_atributyUradu.find(sprava); nalezene != m_atributyUradu.end())
        return nalezene->second;
    const UdajeUradu& u = udajeUradu(sprava);
    const NazvyReldp09& n = *m_nazvy;
    const auto atribut = [&w](const XmlNodeWriter::Name& nazev, const QString& hodnota) {
        return w.MakeAttribute(nazev, TrimmedXmlValue(hodnota, false, true));
    };
    return m_atributyUradu
        .emplace(sprava,
                 AtributyUradu{atribut(n.dep, u.okres), atribut(n.nam, u.misto),
                               atribut(n.nam, u.firma), atribut(n.id, u.ico), atribut(n.vs, u.vs),
                               atribut(n.cre, FormatDatumISO(m_vydano))})
        .first->second;
}

namespace {

// An attribute of the sheet, trimmed on the right as every attribute of the filing.
void textReldp09(XmlNodeWriter& w, const XmlNodeWriter::Name& nazev, QStringView hodnota)
{
    w.WriteAttribute(nazev, TrimmedXmlValue(hodnota, false, true));
}

// The first `pocet` characters of the text as the attribute.
void prvnichReldp09(XmlNodeWriter& w, const XmlNodeWriter::Name& nazev, const QString& text,
                    qsizetype pocet)
{
    textReldp09(w, nazev, QStringView(text).left(pocet));
}

} // namespace

void CBoExportRELDP09XML::AddSheet(XmlNodeWriter& w, const CAoReldp09Prac& osoba, qint32 sprava,
                                   qint32 poradi, qint16 typListu)
{
    const NazvyReldp09& n = *m_nazvy;
    const AtributyUradu& urad = atributyUradu(w, sprava);
    w.WriteElementStart(n.eldp09);
    w.WriteAttribute(n.sqnr, poradi);
    w.WriteAttribute(n.yer, osoba.eldp_rok);
    if (typListu >= 1 && typListu <= 3) {
        const char16_t typ[] = {u'0', char16_t(u'0' + typListu)};
        w.WriteAttribute(n.typ, QStringView(typ, 2));
    } else {
        w.WriteAttribute(n.typ, typListu);
    }
    textReldp09(w, n.dre, FormatDatumISO(osoba.eldp_oprava));
    w.WriteAttribute(n.tcoPrazdne);
    w.WriteAttribute(urad.dep);
    w.WriteAttribute(urad.nam);
    w.WriteText(u"\n");
}

void CBoExportRELDP09XML::AddClient(XmlNodeWriter& w, const CAoReldp09Prac& osoba)
{
    const NazvyReldp09& n = *m_nazvy;
    w.WriteElementStart(n.client);
    textReldp09(w, n.bno, cislicRodnehoCisla(osoba.rodne_cislo));
    w.WriteText(u"\n");
    w.WriteElementStart(n.name);
    prvnichReldp09(w, n.sur, osoba.prijmeni, 50);
    prvnichReldp09(w, n.fir, osoba.jmeno, 50);
    prvnichReldp09(w, n.tit, osoba.titul, 30);
    w.WriteEnd();
    w.WriteText(u"\n");
    w.WriteElementStart(n.adr);
    prvnichReldp09(w, n.cit, osoba.obec, 50);
    prvnichReldp09(w, n.str, osoba.ulice, 50);
    prvnichReldp09(w, n.num, osoba.cislo_domu, 12);
    prvnichReldp09(w, n.pos, osoba.posta, 50);
    textReldp09(w, n.pnu, pscReldp09(osoba.psc));
    prvnichReldp09(w, n.cnt, osoba.stat, 2);
    w.WriteEnd();
    w.WriteText(u"\n");
    w.WriteElementStart(n.birth);
    textReldp09(w, n.dat, FormatDatumISO(osoba.datum_narozeni));
    prvnichReldp09(w, n.nam, osoba.rodne_prijmeni, 50);
    prvnichReldp09(w, n.cit, osoba.misto_narozeni, 50);
    w.WriteEnd();
    // The client ends right after its birth, the sheet goes on on a line of its own.
    w.WriteEnd();
    w.WriteText(u"\n");
}

void CBoExportRELDP09XML::AddItems(XmlNodeWriter& w,
                                   const std::vector<std::pair<qint32, CAoReldp09Poj>>& radky,
                                   COleDateTime& vydanoCinnosti)
{
    const NazvyReldp09& n = *m_nazvy;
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
    w.WriteElementStart(n.items);
    w.WriteAttribute(n.coun, qint64(radky.size()));
    w.WriteAttribute(n.sdex, vylouceno);
    w.WriteAttribute(n.sinc, zaklad);
    w.WriteAttribute(n.sdar, odecteno);
    for (const auto& [cislo, r] : radky) {
        w.WriteText(u"\n");
        w.WriteElementStart(n.t1);
        w.WriteAttribute(n.row, cislo);
        prvnichReldp09(w, n.cod, r.kod, 3);
        w.WriteAttribute(r.maly_rozsah != 0 ? n.sreA : n.sreN);
        textReldp09(w, n.fro, FormatDatumISO(r.cinn_od));
        textReldp09(w, n.to, FormatDatumISO(r.cinn_do));
        w.WriteAttribute(n.din, r.dny);
        for (std::size_t m = 0; m < r.mesice.size(); ++m)
            w.WriteAttribute(r.mesice[m] != 0 ? n.mesicX[m] : n.mesicPrazdny[m]);
        w.WriteAttribute(n.inc, r.vymer_zaklad[0]);
        w.WriteAttribute(n.dex, r.vylouc_doby[0]);
        w.WriteAttribute(n.dar, r.doby_odecet[0]);
        w.WriteEnd();
    }
    w.WriteEnd();
    w.WriteText(u"\n");
}

void CBoExportRELDP09XML::AddComp(XmlNodeWriter& w, qint32 sprava,
                                  const COleDateTime& vydanoCinnosti)
{
    const NazvyReldp09& n = *m_nazvy;
    const AtributyUradu& urad = atributyUradu(w, sprava);
    w.WriteElementStart(n.comp);
    w.WriteAttribute(urad.firma);
    w.WriteAttribute(urad.ico);
    w.WriteAttribute(urad.vs);
    w.WriteAttribute(urad.vydano);
    textReldp09(w, n.fro, FormatDatumISO(vydanoCinnosti));
    w.WriteEnd();
    // The sheet's end tag on a line of its own.
    w.WriteLineEnd();
}
