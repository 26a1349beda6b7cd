#include "export/xml/CBoExportVypListekXML.h"

#include "common/CAoAdresa.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/HledaniZnaku.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoProgress.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CBoExportPripravna.h"
#include "reports/CBoExportTabulky.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListky.h"
#include "reports/stores/SestavyDotaz.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <iterator>
#include <span>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr CBoExportXMLTexty kTextyVypListek{6373, 5145, 5142, 5144, 5143};
constexpr quint16 kLstVyplatniListky = 12;
constexpr int kTextVyplatniListek = 8000;
constexpr int kTextAdresa = 1661;
// The payments' columns but the first show a tab as a blank: a bit for each column.
constexpr unsigned kTabulatoryPlateb = 0b1110;

// Positions (the top two bits of a line's kind) and block kinds (the low six).
constexpr quint8 kPoziceMaska = 0xC0;
constexpr quint8 kBlokMaska = 0x3F;
constexpr quint8 kDetail = 0x40;
constexpr quint8 kFooter = 0x80;
constexpr quint8 kEndLine = 0xC0;
enum VlBlok : quint8
{
    kEmployer = 1,
    kEmployee = 2,
    kContractData = 4,
    kContractDetail = 5,
    kUnderlineLeft = 6,
    kUnderlineAll = 7,
    kSummaryData = 8,
    kSummaryDetail = 9,
    kText = 11,
    kUnderlineRight = 12,
    kUnderlineText = 13,
    kEmployeeExt = 20,
};

quint8 poziceVL(const CAoRadekVL& r)
{
    return r.typ & kPoziceMaska;
}

quint8 blokVL(const CAoRadekVL& r)
{
    return r.typ & kBlokMaska;
}

// The line feeds among the eight characters from `znaky`: a bit each, the first the lowest.
unsigned zalomeniVOsmiVL(const char16_t* znaky)
{
#ifdef __SSE2__
    const __m128i osm = _mm_loadu_si128(reinterpret_cast<const __m128i*>(znaky));
    const __m128i shody = _mm_cmpeq_epi16(osm, _mm_set1_epi16(short(u'\n')));
    return unsigned(_mm_movemask_epi8(_mm_packs_epi16(shody, _mm_setzero_si128())));
#else
    unsigned mista = 0;
    for (int i = 0; i < 8; ++i)
        mista |= unsigned(znaky[i] == u'\n') << i;
    return mista;
#endif
}

// The first five parts of a line's text at its line feeds, found in one pass; those past the
// last part are null. The line feeds of each eight characters are found at once, as bits, and
// the parts are cut at them: the line's last characters are the last eight (from its
// beginning when it is shorter), those before them taken off.
struct CastiVL
{
    explicit CastiVL(const CAoRadekVL& r)
    {
        const char16_t* const p = QStringView(r.text).utf16();
        const qsizetype n = r.text.size();
        int k = 0;
        qsizetype zacatek = 0;
        // The parts that end at the line feeds `mista` of the characters from `od`; false once
        // the fifth is cut.
        const auto rozdelit = [&](unsigned mista, qsizetype od) {
            for (; mista != 0; mista &= mista - 1) {
                const qsizetype konec = od + std::countr_zero(mista);
                c[k++] = QStringView(p + zacatek, konec - zacatek);
                zacatek = konec + 1;
                if (k == kPocet)
                    return false;
            }
            return true;
        };
        qsizetype od = 0;
        for (; n - od >= 8; od += 8) {
            if (!rozdelit(zalomeniVOsmiVL(p + od), od))
                return;
        }
        if (od < n) {
            unsigned mista = 0;
            if (n >= 8) {
                mista = zalomeniVOsmiVL(p + n - 8) >> (8 - (n - od));
            } else {
                for (qsizetype i = 0; i < n; ++i)
                    mista |= unsigned(p[i] == u'\n') << i;
            }
            if (!rozdelit(mista, od))
                return;
        }
        c[k] = QStringView(p + zacatek, n - zacatek);
    }

    static constexpr int kPocet = 5;
    QStringView c[kPocet];
};

// The first part of a line's text, up to its first line feed: the same as the first of CastiVL,
// without looking for the others.
QStringView prvniCastVL(const CAoRadekVL& r)
{
    const QStringView text(r.text);
    return text.first(NajitZnak(text.utf16(), 0, text.size(), u'\n'));
}

// Whether the first part of a line's text, up to its first line feed, holds a character.
bool prvniCastVLNeprazdna(const CAoRadekVL& r)
{
    return !r.text.isEmpty() && r.text.front() != u'\n';
}

// Whether two texts hold the same characters: their sizes, then their units compared as bytes,
// without the call of a string comparison that also orders them.
bool stejnyTextVL(QStringView a, QStringView b)
{
    return std::equal(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

// The lines of a message or signature text, without carriage returns.
std::vector<QString> radkyTextuVL(const QString& text)
{
    std::vector<QString> radky;
    if (text.isEmpty())
        return radky;
    const int pocet = CountRadky(text);
    for (int i = 0; i <= pocet; ++i) {
        QString t = GetSubString(text, i, QLatin1Char('\n'));
        t.remove(QLatin1Char('\r'));
        radky.push_back(std::move(t));
    }
    return radky;
}

// The payments' columns show a tab as a blank; `misto` holds the changed text.
QStringView bezTabulatoruVL(QStringView text, QString& misto)
{
    if (NajitZnak(text.utf16(), 0, text.size(), u'\t') == text.size())
        return text;
    misto = text.toString();
    misto.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return misto;
}

// A column's value, trimmed on the right as every attribute of the export.
QStringView sloupecVL(QStringView text)
{
    return TrimmedXmlValue(text, false, true);
}

// The replacements of a file name part: "; " and " - " as the run's selection, blanks and "/".
QString nazevCastiVL(const QString& text)
{
    return NahradyNazvuExportu(text);
}

} // namespace

// An employment of a slip: its data lines and its payment lines.
struct CBoExportVypListekXML::Zamestnani
{
    std::vector<const CAoRadekVL*> data;
    std::vector<const CAoRadekVL*> platby;
    bool maPlatby = false;
    // Closed once its payments have begun; one without them stays open.
    bool uzavreno = false;
};

enum CBoExportVypListekXML::PopisekVL : quint8
{
    kBezPopisku,
    kPeriod,
    kSummary,
    kTaxes,
    kContribution,
    kDeduction,
};

namespace {

constexpr std::size_t kPopisku = 6;
// The "label" of the paired items by PopisekVL (none first).
constexpr const char16_t* kPopisky[kPopisku] = {u"",      u"Period",       u"Summary",
                                                u"Taxes", u"Contribution", u"Deduction"};

} // namespace

struct CBoExportVypListekXML::NazvyVL
{
    explicit NazvyVL(const XmlNodeWriter& w)
        : paycheck(w.MakeName(QStringLiteral("Paycheck"))), pid(w.MakeName(QStringLiteral("pid"))),
          mes(w.MakeName(QStringLiteral("mes"))), items(w.MakeName(QStringLiteral("items"))),
          item(w.MakeName(QStringLiteral("item"))), index(w.MakeName(QStringLiteral("index"))),
          position(w.MakeName(QStringLiteral("position"))),
          type(w.MakeName(QStringLiteral("type"))), label(w.MakeName(QStringLiteral("label"))),
          columns(w.MakeName(QStringLiteral("columns"))),
          column(w.MakeName(QStringLiteral("column"))), text(w.MakeName(QStringLiteral("text"))),
          emplItem(w.MakeName(QStringLiteral("empl-item"))),
          emplDetails(w.MakeName(QStringLiteral("Empl-Details"))),
          emplPayments(w.MakeName(QStringLiteral("Empl-Payments")))
    {
        for (const char* nazev : {"Header", "Employments", "Summary-Tax", "Deductions",
                                  "Summary-Deduction", "Summary-Payroll", "Message", "Signature"})
            sekce.push_back(w.MakeName(QString::fromLatin1(nazev)));
        for (int i = 1; i <= kIndexuSloupcu; ++i)
            indexySloupcu.push_back(w.MakeAttribute(index, QString::number(i)));
        for (const XmlNodeWriter::Attribute& i : indexySloupcu)
            sloupce.push_back(w.MakeElement(column, {&i}, text, u"\n"));
        // Each section ends (its items first) and the next begins (its items with it), the
        // last one ending the Paycheck.
        const auto mezera = [this](XmlNodeWriter& vzor, std::size_t i) {
            if (kSPolozkami[i])
                vzor.WriteEnd();
            vzor.WriteLineEnd();
            if (i + 1 == kSekci) {
                vzor.WriteLineEnd();
                return;
            }
            vzor.WriteLineStart(sekce[i + 1]);
            if (kSPolozkami[i + 1])
                vzor.WriteLineStart(items);
        };
        // The elements open before the steps after section i: the Paycheck with them when they
        // end it.
        const auto otevrene = [this](std::size_t i, bool sPaycheckem) {
            std::vector<const XmlNodeWriter::Name*> o;
            if (sPaycheckem)
                o.push_back(&paycheck);
            o.push_back(&sekce[i]);
            if (kSPolozkami[i])
                o.push_back(&items);
            return o;
        };
        for (std::size_t i = 0; i < kSekci; ++i)
            mezery.push_back(w.MakeSteps(otevrene(i, i + 1 == kSekci),
                                         [&](XmlNodeWriter& vzor) { mezera(vzor, i); }));
        bezTextu = w.MakeSteps(otevrene(kPrvniTextova - 1, true), [&](XmlNodeWriter& vzor) {
            for (std::size_t i = kPrvniTextova - 1; i < kSekci; ++i)
                mezera(vzor, i);
        });
    }

    XmlNodeWriter::Name paycheck, pid, mes, items, item, index, position, type, label, columns,
        column, text, emplItem, emplDetails, emplPayments;
    // The eight sections in their order, and whether a section's lines are in "items".
    static constexpr std::size_t kSekci = 8;
    static constexpr bool kSPolozkami[kSekci] = {true, false, true, true, true, true, false, false};
    std::vector<XmlNodeWriter::Name> sekce;
    // After the content of each section, what ends it and begins the next.
    std::vector<XmlNodeWriter::Steps> mezery;
    // The message and the signature, the last two sections, hold a run's texts alone: without
    // them, the steps from the end of the section before them to the Paycheck's end in one.
    static constexpr std::size_t kPrvniTextova = 6;
    XmlNodeWriter::Steps bezTextu;
    static_assert(kDeduction + 1 == kPopisku);
    // "index" of the first columns, the same on thousands of items.
    static constexpr int kIndexuSloupcu = 4;
    std::vector<XmlNodeWriter::Attribute> indexySloupcu;
    // A column of those indexes whole but for its text, the most frequent element.
    std::vector<XmlNodeWriter::Element> sloupce;
};

CBoExportVypListekXML::~CBoExportVypListekXML() = default;

CBoExportVypListekXML::CBoExportVypListekXML(const CAoSestParam& param, CDBSestavy& data,
                                             CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportXML(param, data, info, tiskAdresar, QStringLiteral("LISTKYW"), kTextyVypListek)
{
    m_param.expInfo = m_info.m_expInfo;
    // The window steps once per employee and stops on Cancel.
    m_zrusitelny = true;
}

QString CBoExportVypListekXML::GetPositionName(quint8 typ)
{
    switch (typ & kPoziceMaska) {
    case 0:
        return QStringLiteral("HEADER");
    case kDetail:
        return QStringLiteral("DETAIL");
    case kFooter:
        return QStringLiteral("FOOTER");
    default:
        return QStringLiteral("END_LINE");
    }
}

QString CBoExportVypListekXML::GetBlockName(quint8 typ)
{
    switch (typ & kBlokMaska) {
    case kEmployer:
        return QStringLiteral("EMPLOYER");
    case kEmployee:
        return QStringLiteral("EMPLOYEE");
    case kContractData:
        return QStringLiteral("CONTRACT_DATA");
    case kContractDetail:
        return QStringLiteral("CONTRACT_DETAIL");
    case kUnderlineLeft:
        return QStringLiteral("UNDERLINE_LEFT");
    case kUnderlineAll:
        return QStringLiteral("UNDERLINE_ALL");
    case kSummaryData:
        return QStringLiteral("SUMMARY_DATA");
    case kSummaryDetail:
        return QStringLiteral("SUMMARY_DETAIL");
    case kText:
        return QStringLiteral("TEXT");
    case kUnderlineRight:
        return QStringLiteral("UNDERLINE_RIGHT");
    case kUnderlineText:
        return QStringLiteral("UNDERLINE_TEXT");
    case kEmployeeExt:
        return QStringLiteral("EMPLOYEE_EXT");
    default:
        return QStringLiteral("UNKNOWN_DATA");
    }
}

// An element begun and ended on lines of their own, many times in each slip: written in place.
Q_ALWAYS_INLINE void CBoExportVypListekXML::ZacitRadek(XmlNodeWriter& w,
                                                       const XmlNodeWriter::Name& nazev)
{
    w.WriteLineStart(nazev);
}

Q_ALWAYS_INLINE void CBoExportVypListekXML::UkoncitRadkem(XmlNodeWriter& w)
{
    w.WriteLineEnd();
}

int CBoExportVypListekXML::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    m_prubeh = prubeh;
    m_podpis = GetSubString(m_param.lst_param, 17, QLatin1Char('\n'));
    m_zprava = m_param.txt_param;
    m_zprava.remove(QLatin1Char('\r'));
    m_radkyZpravy = radkyTextuVL(m_zprava);
    m_radkyPodpisu = radkyTextuVL(m_podpis);
    m_textFirmy.clear();
    m_mesic = QString();
    m_zacatekVL.reset();
    m_nazvyVL.reset();
    m_radkyVL.reset();
    m_textyVL.reset();
    if (CDaoZulpasData* db = m_data.GetData())
        DataCast<CDaoZulpasDataFirma>(db)->GetFirmaOrganizaceText(m_textFirmy);
    PrepareFile(disketa);
    // The pay-slip XML is a file; a printer port takes text only.
    if (m_info.IsTiskarna())
        return 0;
    const QString soubor = m_cesta;
    const QString chyba = m_chyba;
    int vysledek = 0;
    try {
        const quint16 kod = m_info.KodLst() != 0 ? m_info.KodLst() : kLstVyplatniListky;
        // The slips' lines come from one read of the store, not a read per employee.
        m_listky.clear();
        m_blok = CDBSestavyVyplListky::VyplListkyCteni();
        m_zBloku = !(m_param.expInfo.m_flag2 != 0 && CanSplitPerPracovnik(kod));
        if (!m_zBloku) {
            CDBSestavyVyplListky(m_data).ListVyplListkyRadky(m_listky);
            vysledek = WritePerPracovnik(NacistPracovniky());
        } else {
            std::vector<qint32> poradi;
            std::vector<std::pair<int, int>> velikosti;
            std::vector<QString> skupiny;
            // The texts in one block, each slip's lines looking into it.
            CDBSestavyVyplListky(m_data).LoadVyplListkyPoradi(
                poradi, velikosti, skupiny, m_param.tridit, m_blok, m_param.expInfo.m_hodnota);
            vysledek = m_param.expInfo.m_flag3 != 0 && CanSplitPerSkupina(kod)
                           ? WritePerSkupina(poradi, skupiny)
                           : WriteJedenSoubor(poradi);
        }
    } catch (const std::exception& e) {
        m_xml.Discard();
        m_chyba = chyba + QLatin1Char('\n') + QString::fromUtf8(e.what());
        vysledek = 0;
    } catch (...) {
        m_xml.Discard();
        m_chyba = chyba;
        vysledek = 0;
    }
    // The clerk is shown the folder of the file or files.
    m_cesta = QFileInfo(soubor).absolutePath();
    return vysledek == 1 ? 1 : 0;
}

std::map<qint32, QString> CBoExportVypListekXML::NacistPracovniky()
{
    std::map<qint32, QString> pracovnici;
    if (const std::optional<SestavyDotaz> dotaz = GetSestavaDotaz(kLstVyplatniListky))
        for (const auto& [id, pracovnik] : m_data.ListSestavaPracovnici(*dotaz))
            pracovnici.emplace(id, pracovnik.klic);
    return pracovnici;
}

CBoExportVypListekXML::CastiCesty CBoExportVypListekXML::ZacitSoubory(int pocet)
{
    const QFileInfo cesta(m_cesta);
    ZacitKroky(pocet);
    // A name typed without an extension keeps none: no dot is put after the employee or group.
    const QString pripona =
        cesta.suffix().isEmpty() ? QString() : QLatin1Char('.') + cesta.suffix();
    return {cesta.absolutePath(), cesta.completeBaseName(), pripona};
}

void CBoExportVypListekXML::AddPaycheckPracovnika(const CAoXMLNodePtr& root, qint32 pracovnik)
{
    // One slip serves the whole run: each employee's lines replace the last one's.
    if (!m_radkyVL) {
        const auto [jazyk, modul] = CAoRadkyVL::JazykUzivatele(m_data.GetCasovyStav());
        m_radkyVL = std::make_unique<CAoRadkyVL>(m_param, 0, jazyk, modul);
        m_radkyVL->SetTextFirmy(m_textFirmy);
        m_textyVL = TextyVL{m_radkyVL->Text(kTextVyplatniListek), m_radkyVL->Text(kTextAdresa)};
    }
    CAoRadkyVL& radky = *m_radkyVL;
    if (m_zBloku) {
        CDBSestavyVyplListky::NaplnVyplListek(m_blok.Listek(pracovnik), radky);
    } else {
        const auto listek = m_listky.find(pracovnik);
        CDBSestavyVyplListky::NaplnVyplListek(
            listek != m_listky.end() ? listek->second
                                     : std::vector<CDBSestavyVyplListky::VyplListekRadek>(),
            radky);
    }
    // The signature and the message join the slip's lines, whose employments they end; a run
    // without them adds nothing.
    if (!m_podpis.isEmpty() || !m_zprava.isEmpty())
        radky.PridejZpravy(m_podpis, m_zprava);
    AddPaycheck(root, pracovnik, radky);
    KrokPrubehu();
}

CAoXMLNodePtr CBoExportVypListekXML::ZacitSoubor(const QString& cesta, const QString& misto)
{
    const CAoXMLNodePtr root = AddRoot({});
    m_xml.WriteTo(cesta, misto);
    return root;
}

void CBoExportVypListekXML::Ulozit(const QString& cesta)
{
    if (!m_xml.GetRoot())
        return;
    m_xml.Save(cesta);
}

int CBoExportVypListekXML::WriteJedenSoubor(const std::vector<qint32>& pracovnici)
{
    if (pracovnici.empty())
        return 0;
    OdmitnoutNeprepsatelny(m_cesta);
    ZacitKroky(int(pracovnici.size()));
    const CAoXMLNodePtr root = ZacitSoubor(m_cesta);
    for (const qint32 id : pracovnici)
        AddPaycheckPracovnika(root, id);
    if (!m_xml.GetRoot())
        return 0;
    m_xml.Save(m_cesta);
    return 1;
}

int CBoExportVypListekXML::WritePerPracovnik(const std::map<qint32, QString>& pracovnici)
{
    if (pracovnici.empty())
        return 0;
    const CastiCesty c = ZacitSoubory(int(pracovnici.size()));
    m_viceSouboru = true;
    CBoExportPripravna pripravna(c.slozka);
    for (const auto& [id, nazev] : pracovnici) {
        const QString cesta = PripravitSoubor(
            pripravna,
            CleanExportFileName(nazevCastiVL(c.nazev + QLatin1Char('-') + nazev + c.pripona)));
        const QString misto = pripravna.CestaUrednika(cesta);
        OdmitnoutNeprepsatelny(misto);
        AddPaycheckPracovnika(ZacitSoubor(cesta, misto), id);
        Ulozit(cesta);
    }
    PresunoutPripravene(pripravna);
    return 1;
}

int CBoExportVypListekXML::WritePerSkupina(const std::vector<qint32>& pracovnici,
                                           const std::vector<QString>& skupiny)
{
    if (pracovnici.empty())
        return 0;
    const CastiCesty c = ZacitSoubory(int(pracovnici.size()));
    // A group whose label comes again after another one continues its own file, so that no
    // file is written over while the run goes on.
    std::vector<std::pair<QString, std::vector<qint32>>> poSkupinach;
    for (std::size_t i = 0; i < pracovnici.size(); ++i) {
        const QString skupina = i < skupiny.size() ? skupiny[i] : QString();
        auto it = std::find_if(poSkupinach.begin(), poSkupinach.end(),
                               [&skupina](const auto& s) { return s.first == skupina; });
        if (it == poSkupinach.end())
            it = poSkupinach.insert(poSkupinach.end(), {skupina, {}});
        it->second.push_back(pracovnici[i]);
    }
    m_viceSouboru = true;
    CBoExportPripravna pripravna(c.slozka);
    for (const auto& [skupina, ids] : poSkupinach) {
        QString soubor = nazevCastiVL(c.nazev + QLatin1Char('-') + skupina + c.pripona);
        soubor.remove(QLatin1Char('\n'));
        const QString cesta = PripravitSoubor(pripravna, CleanExportFileName(soubor));
        const QString misto = pripravna.CestaUrednika(cesta);
        OdmitnoutNeprepsatelny(misto);
        const CAoXMLNodePtr root = ZacitSoubor(cesta, misto);
        for (const qint32 id : ids)
            AddPaycheckPracovnika(root, id);
        Ulozit(cesta);
    }
    PresunoutPripravene(pripravna);
    return 1;
}

CAoXMLNodePtr CBoExportVypListekXML::AddRoot(const CAoXMLNodePtr& rodic)
{
    // A run of thousands of slips is written as it is built, never held as a whole tree.
    m_xml.NewStreamedDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = m_xml.AddElement(QStringLiteral("LISTKYW"), rodic);
    const CAoOrganAdresa* firma = m_data.GetHlavickaOrganizace();
    QString radky;
    if (firma && m_data.GetData())
        radky = firma->adresa.FormatRadkyExport(CDaoDataCache(*m_data.GetData()));
    const auto radek = [&radky](int i) { return GetSubString(radky, i, QLatin1Char('\n')); };
    SetAtributy(root, {{"id",
                        QString(QStringLiteral("00000000") +
                                (firma ? firma->organizace.ico_kod : QString()))
                            .right(8),
                        true},
                       {"nam", firma ? firma->organizace.GetNazev() : QString(), true},
                       {"cit", radek(2), true},
                       {"str", radek(0), true},
                       {"num", radek(1), true},
                       {"pnu", FormatPsc5(radek(4)), true}});
    AppendLineBreak(root);
    // The names, and the items and the Paycheck's start made from them, serve every document
    // of the run: each is UTF-8 (its declaration names no encoding), so the names checked for
    // the first hold for the others, and a file per employee does not make them again.
    if (!m_nazvyVL) {
        m_polozky.assign(256 * kPopisku, std::nullopt);
        m_zamestnavatele.clear();
        m_posledniZamestnavatel = 0;
        m_zacatekVL.reset();
        m_nazvyVL = std::make_unique<const NazvyVL>(m_xml.WriteInside(root));
    }
    return root;
}

void CBoExportVypListekXML::SetText(XmlNodeWriter& w, const XmlNodeWriter::Name& nazev,
                                    QStringView text)
{
    w.WriteAttribute(nazev, TrimmedXmlValue(text, false, true));
}

void CBoExportVypListekXML::AddPaycheck(const CAoXMLNodePtr& root, qint32 pracovnik,
                                        const CAoRadkyVL& radky)
{
    // Every slip of the run is of the same month.
    const NazvyVL& n = *m_nazvyVL;
    XmlNodeWriter& w = m_xml.WriteInside(root);
    if (m_mesic.isNull()) {
        const auto [jazyk, modul] = CAoRadkyVL::JazykUzivatele(m_data.GetCasovyStav());
        m_mesic = m_param.obdobiOd.FormatNazevMesice(1, jazyk, modul);
    }
    // The Paycheck's start up to its first section's items begun, made once for the run: the
    // month trimmed, escaped and checked as SetText would for each Paycheck.
    if (!m_zacatekVL)
        m_zacatekVL = w.MakeStart(n.paycheck, n.pid, [&](XmlNodeWriter& vzor) {
            vzor.WriteAttribute(n.mes, TrimmedXmlValue(m_mesic, false, true));
            vzor.WriteText(u"\n");
            ZacitRadek(vzor, n.sekce.front());
            if (NazvyVL::kSPolozkami[0])
                ZacitRadek(vzor, n.items);
        });
    w.WriteElementStart(*m_zacatekVL, pracovnik);
    using Sestavovac = void (CBoExportVypListekXML::*)(XmlNodeWriter&, const CAoRadkyVL&);
    static constexpr Sestavovac kSekce[] = {
        &CBoExportVypListekXML::AddHeader,           &CBoExportVypListekXML::AddEmployments,
        &CBoExportVypListekXML::AddSummaryTax,       &CBoExportVypListekXML::AddDeductions,
        &CBoExportVypListekXML::AddSummaryDeduction, &CBoExportVypListekXML::AddSummaryPayroll,
        &CBoExportVypListekXML::AddMessage,          &CBoExportVypListekXML::AddSignature};
    static_assert(std::size(kSekce) == NazvyVL::kSekci);
    // A run without a message and a signature ends the slip after its payroll summary by the
    // steps of the sections left, empty, in one.
    const bool bezTextu = m_radkyZpravy.empty() && m_radkyPodpisu.empty();
    const std::size_t sekci = bezTextu ? NazvyVL::kPrvniTextova : NazvyVL::kSekci;
    for (std::size_t i = 0; i < sekci; ++i) {
        (this->*kSekce[i])(w, radky);
        w.WriteSteps(bezTextu && i + 1 == sekci ? n.bezTextu : n.mezery[i]);
    }
}

// ---- the element forms ----

Q_ALWAYS_INLINE const XmlNodeWriter::Form&
CBoExportVypListekXML::PolozkaRadku(XmlNodeWriter& w, quint8 typ, PopisekVL popisek)
{
    std::optional<XmlNodeWriter::Form>& polozka = m_polozky[typ * kPopisku + popisek];
    if (!polozka)
        polozka.emplace(NovaPolozka(w, typ, popisek));
    return *polozka;
}

XmlNodeWriter::Form CBoExportVypListekXML::NovaPolozka(XmlNodeWriter& w, quint8 typ,
                                                       PopisekVL popisek,
                                                       std::span<const QStringView> hodnoty)
{
    // The item's start with its "columns" begun, its columns by index (four without a label,
    // two with one), the columns ended after a line break and the item right after them. The
    // columns of values given are written whole into the start, trimmed as each column.
    const NazvyVL& n = *m_nazvyVL;
    const XmlNodeWriter::Start start = w.MakeStart(n.item, n.index, [&](XmlNodeWriter& vzor) {
        // Written once for each form, with the texts of the line's kind and label.
        vzor.WriteAttribute(n.position, GetPositionName(typ));
        vzor.WriteAttribute(n.type, GetBlockName(typ));
        if (popisek != kBezPopisku)
            vzor.WriteAttribute(n.label, QStringView(kPopisky[popisek]));
        vzor.WriteText(u"\n");
        ZacitRadek(vzor, n.columns);
        for (std::size_t i = 0; i < hodnoty.size(); ++i)
            vzor.WriteElement(n.sloupce[i], sloupecVL(hodnoty[i]));
    });
    const std::size_t sloupcu = hodnoty.empty() ? (popisek == kBezPopisku ? 4 : 2) : 0;
    std::array<const XmlNodeWriter::Element*, NazvyVL::kIndexuSloupcu> sloupce{};
    for (std::size_t i = 0; i < sloupcu; ++i)
        sloupce[i] = &n.sloupce[i];
    return w.MakeForm(start, std::span(sloupce).first(sloupcu), [this](XmlNodeWriter& vzor) {
        UkoncitRadkem(vzor);
        vzor.WriteEnd();
    });
}

void CBoExportVypListekXML::AddIndexText(XmlNodeWriter& w, const XmlNodeWriter::Name& nazev,
                                         int index, QStringView text)
{
    w.WriteElementStart(nazev);
    w.WriteAttribute(m_nazvyVL->index, index);
    SetText(w, m_nazvyVL->text, text);
    UkoncitRadkem(w);
}

void CBoExportVypListekXML::AddTextItem(XmlNodeWriter& w, int index, QStringView text)
{
    AddIndexText(w, m_nazvyVL->item, index, text);
}

void CBoExportVypListekXML::AddCtyriSloupce(XmlNodeWriter& w, const CAoRadekVL& radek,
                                            QStringView s1, QStringView s2, QStringView s3,
                                            QStringView s4)
{
    w.WriteForm(PolozkaRadku(w, radek.typ, kBezPopisku), radek.radek,
                {sloupecVL(s1), sloupecVL(s2), sloupecVL(s3), sloupecVL(s4)});
}

void CBoExportVypListekXML::AddCastiRadku(XmlNodeWriter& w, const CAoRadekVL& radek,
                                          unsigned tabulatory)
{
    // The line's parts are written as the form's values while they are cut; a line of
    // characters the writer does not take straight is cut first and written value by value.
    const XmlNodeWriter::Form& polozka = PolozkaRadku(w, radek.typ, kBezPopisku);
    if (w.WriteFormOfParts(polozka, radek.radek, radek.text, tabulatory) >= 0)
        return;
    const CastiVL c(radek);
    QString mista[4];
    QStringView casti[4];
    for (std::size_t i = 0; i < 4; ++i)
        casti[i] = ((tabulatory >> i) & 1U) != 0 ? bezTabulatoruVL(c.c[i], mista[i]) : c.c[i];
    AddCtyriSloupce(w, radek, casti[0], casti[1], casti[2], casti[3]);
}

void CBoExportVypListekXML::AddDvojici(XmlNodeWriter& w, const CAoRadekVL& radek,
                                       PopisekVL popisek1, PopisekVL popisek2)
{
    // Parts 0 and 1, then 2 and 3 from where the first item stopped, as AddCastiRadku writes
    // them.
    const XmlNodeWriter::Form& prvni = PolozkaRadku(w, radek.typ, popisek1);
    const XmlNodeWriter::Form& druha = PolozkaRadku(w, radek.typ, popisek2);
    const int zapsane = w.WriteFormsOfParts(prvni, druha, radek.radek, radek.text);
    if (zapsane == 2)
        return;
    const CastiVL c(radek);
    if (zapsane == 0)
        w.WriteForm(prvni, radek.radek, {sloupecVL(c.c[0]), sloupecVL(c.c[1])});
    w.WriteForm(druha, radek.radek, {sloupecVL(c.c[2]), sloupecVL(c.c[3])});
}

// ---- the sections ----

void CBoExportVypListekXML::AddHeader(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    for (const CAoRadekVL& r : radky.Radky()) {
        switch (blokVL(r)) {
        case kEmployer:
            AddZamestnavatele(w, r, radky);
            break;
        case kEmployee: {
            // Its first two parts in each other's places, written as they are cut where the
            // writer takes their characters straight.
            if (w.WriteFormOfPartsSwapped(PolozkaRadku(w, r.typ, kBezPopisku), r.radek, r.text))
                break;
            const CastiVL c(r);
            AddCtyriSloupce(w, r, c.c[1], c.c[0], c.c[2], c.c[3]);
            break;
        }
        case kEmployeeExt: {
            const CastiVL c(r);
            AddCtyriSloupce(w, r, m_textyVL->adresa, c.c[0], c.c[2], c.c[3]);
            break;
        }
        default:
            break;
        }
    }
}

void CBoExportVypListekXML::AddZamestnavatele(XmlNodeWriter& w, const CAoRadekVL& radek,
                                              const CAoRadkyVL& radky)
{
    const int rezim = radky.RezimTitulu();
    const auto hodnoty = [&] {
        return std::array<QStringView, 4>{m_textyVL->listek, radky.TextFirmy(),
                                          TitulniRadek(radek.text, rezim), CastiVL(radek).c[4]};
    };
    // The item whole but for its number, looked up by the line (the last one first) and made
    // when first written; once the list is full, the others are written value by value.
    const auto stejny = [&](const Zamestnavatel& z) __attribute__((always_inline))
    {
        return z.typ == radek.typ && z.rezim == rezim && stejnyTextVL(z.radek, radek.text);
    };
    std::vector<Zamestnavatel>& seznam = m_zamestnavatele;
    if (m_posledniZamestnavatel >= seznam.size() || !stejny(seznam[m_posledniZamestnavatel])) {
        const auto it = std::find_if(seznam.begin(), seznam.end(), stejny);
        if (it == seznam.end() && seznam.size() == kZamestnavatelu) {
            const auto h = hodnoty();
            AddCtyriSloupce(w, radek, h[0], h[1], h[2], h[3]);
            return;
        }
        if (it == seznam.end()) {
            const auto h = hodnoty();
            // The line kept is a copy of its own, as the title's.
            seznam.push_back({radek.typ, rezim, QString(radek.text.constData(), radek.text.size()),
                              NovaPolozka(w, radek.typ, kBezPopisku, h)});
            m_posledniZamestnavatel = seznam.size() - 1;
        } else {
            m_posledniZamestnavatel = std::size_t(it - seznam.begin());
        }
    }
    w.WriteForm(seznam[m_posledniZamestnavatel].polozka, radek.radek, {});
}

const QString& CBoExportVypListekXML::TitulniRadek(const QString& radek, int rezimTitulu)
{
    // The line kept is a copy of its own: a slip's line may look into a read's block, which
    // the next export reads again.
    if (!m_titul || m_titul->radek != radek || m_titul->rezim != rezimTitulu)
        m_titul = Titul{QString(radek.constData(), radek.size()), rezimTitulu,
                        CAoRadkyVL::FormatTitulniRadek(radek, rezimTitulu)};
    return m_titul->text;
}

void CBoExportVypListekXML::AddEmployments(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    // The employments first, each with its data lines and its item lines: a data line that
    // comes after the employment's payments began still belongs to its details, which are
    // written before the payments. The list is kept from slip to slip with the room of its
    // entries (no allocation per slip); its first `pocet` entries are this slip's.
    std::vector<Zamestnani>& seznam = m_zamestnani;
    std::size_t pocet = 0;
    bool otevrene = false;
    const auto zavrit = [&] {
        if (otevrene && seznam[pocet - 1].maPlatby) {
            seznam[pocet - 1].uzavreno = true;
            otevrene = false;
        }
    };
    for (const CAoRadekVL& r : radky.Radky()) {
        if (poziceVL(r) != kDetail) {
            zavrit();
            continue;
        }
        switch (blokVL(r)) {
        case kContractData:
            if (!otevrene) {
                if (pocet == seznam.size())
                    seznam.emplace_back();
                Zamestnani& nove = seznam[pocet++];
                nove.data.clear();
                nove.platby.clear();
                nove.maPlatby = false;
                nove.uzavreno = false;
                otevrene = true;
            }
            seznam[pocet - 1].data.push_back(&r);
            break;
        case kContractDetail:
            // An item line outside any employment has no place to go: it is left out rather
            // than the whole export failing.
            if (otevrene) {
                seznam[pocet - 1].maPlatby = true;
                if (prvniCastVLNeprazdna(r))
                    seznam[pocet - 1].platby.push_back(&r);
            }
            break;
        case kUnderlineLeft:
        case kUnderlineAll:
            zavrit();
            break;
        default:
            break;
        }
    }
    const NazvyVL& n = *m_nazvyVL;
    int poradi = 1;
    for (const Zamestnani& z : std::span<const Zamestnani>(seznam).first(pocet)) {
        w.WriteElementStart(n.emplItem);
        w.WriteAttribute(n.index, poradi++);
        SetText(w, n.label, prvniCastVL(*z.data.front()));
        w.WriteText(u"\n");
        ZacitRadek(w, n.emplDetails);
        for (const CAoRadekVL* r : z.data)
            AddDvojici(w, *r, kPeriod, kSummary);
        w.WriteEnd();
        if (!z.maPlatby) {
            w.WriteEnd();
            continue;
        }
        ZacitRadek(w, n.emplPayments);
        for (const CAoRadekVL* r : z.platby)
            AddCastiRadku(w, *r, kTabulatoryPlateb);
        // An employment that was closed ends its payments and itself on lines of their own.
        if (z.uzavreno) {
            UkoncitRadkem(w);
            UkoncitRadkem(w);
        } else {
            w.WriteEnd();
            w.WriteEnd();
        }
    }
}

void CBoExportVypListekXML::AddSummaryTax(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    bool podtrzeno = false;
    for (const CAoRadekVL& r : radky.Radky()) {
        if (poziceVL(r) != kDetail)
            continue;
        switch (blokVL(r)) {
        case kUnderlineAll:
            podtrzeno = true;
            break;
        case kSummaryData:
            AddDvojici(w, r, kTaxes, kSummary);
            podtrzeno = false;
            break;
        case kUnderlineRight:
            if (podtrzeno)
                AddDvojici(w, r, kTaxes, kSummary);
            podtrzeno = false;
            break;
        default:
            podtrzeno = false;
            break;
        }
    }
}

void CBoExportVypListekXML::RozdelitSouhrny(const CAoRadkyVL& radky)
{
    m_srazky.clear();
    m_souhrnSrazek.clear();
    m_souhrnVyplaty.clear();
    for (const CAoRadekVL& r : radky.Radky()) {
        switch (r.typ) {
        case kDetail | kSummaryDetail:
            if (prvniCastVLNeprazdna(r))
                m_srazky.push_back(&r);
            break;
        case kFooter | kContractData:
        case kEndLine | kContractData:
            m_souhrnSrazek.push_back(&r);
            break;
        case kFooter | kSummaryDetail:
        case kEndLine | kSummaryDetail:
            m_souhrnVyplaty.push_back(&r);
            break;
        default:
            break;
        }
    }
}

void CBoExportVypListekXML::AddDeductions(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    RozdelitSouhrny(radky);
    for (const CAoRadekVL* r : m_srazky)
        AddCastiRadku(w, *r, 0);
}

void CBoExportVypListekXML::AddSummaryDeduction(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    Q_UNUSED(radky);
    for (const CAoRadekVL* r : m_souhrnSrazek)
        AddDvojici(w, *r, kContribution, kDeduction);
}

void CBoExportVypListekXML::AddSummaryPayroll(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    Q_UNUSED(radky);
    for (const CAoRadekVL* r : m_souhrnVyplaty)
        AddCastiRadku(w, *r, 0);
}

void CBoExportVypListekXML::AddTextItems(XmlNodeWriter& w, const std::vector<QString>& radky)
{
    for (std::size_t i = 0; i < radky.size(); ++i)
        AddTextItem(w, int(i) + 1, radky[i]);
}

void CBoExportVypListekXML::AddMessage(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    Q_UNUSED(radky);
    AddTextItems(w, m_radkyZpravy);
}

void CBoExportVypListekXML::AddSignature(XmlNodeWriter& w, const CAoRadkyVL& radky)
{
    Q_UNUSED(radky);
    AddTextItems(w, m_radkyPodpisu);
}
