#include "reports/CBoExport.h"

#include "common/HledaniZnaku.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"
#include "platform/CodePage.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportPripravna.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The option bits of the text pipeline in the report's print word.
constexpr quint16 kExportKonverze = 0x0060;
constexpr quint16 kExportOem = 0x0020;
constexpr quint16 kExportAscii = 0x0040;
constexpr quint16 kExportKamenicky = 0x0060;
constexpr quint16 kExportVelka = 0x8000;
// The files of an export cannot be put in their folder.
constexpr int kExportZrusen = 48293;
constexpr int kExportZrusenySoubory = 48294;
// "Soubor "%s" je jen ke čtení. Opravdu chcete tento soubor odstranit?"
constexpr int kOtazkaJenKeCteni = 6174;
constexpr int kExportStejneJmeno = 48720;
// "Dokumenty zapsané před chybou zůstaly uloženy ve složce %s: %d. ..."
constexpr int kExportUlozeneDokumenty = 48723;

// The bytes 0x80 to 0xFF of Windows-1250 in plain ASCII: letters lose their diacritics, other
// characters become a blank.
constexpr unsigned char kExportTabulkaAscii[128] = {
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x53, 0x20, 0x53, 0x54, 0x5A, 0x5A,
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x73, 0x20, 0x73, 0x74, 0x7A, 0x7A,
    0x20, 0x20, 0x20, 0x4C, 0x20, 0x41, 0x20, 0x20, 0x20, 0x20, 0x53, 0x20, 0x20, 0x20, 0x20, 0x5A,
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x61, 0x73, 0x20, 0x4C, 0x20, 0x6C, 0x7A,
    0x52, 0x41, 0x41, 0x41, 0x41, 0x4C, 0x43, 0x43, 0x43, 0x45, 0x45, 0x45, 0x45, 0x49, 0x49, 0x44,
    0x44, 0x4E, 0x4E, 0x4F, 0x4F, 0x4F, 0x4F, 0x78, 0x52, 0x55, 0x55, 0x55, 0x55, 0x59, 0x54, 0x20,
    0x72, 0x61, 0x61, 0x61, 0x61, 0x6C, 0x63, 0x63, 0x63, 0x65, 0x65, 0x65, 0x65, 0x69, 0x69, 0x64,
    0x64, 0x6E, 0x6E, 0x6F, 0x6F, 0x6F, 0x6F, 0x20, 0x72, 0x75, 0x75, 0x75, 0x75, 0x79, 0x74, 0x20,
};

// The bytes 0x80 to 0xFF of Windows-1250 in Kamenický: its own byte where the page has the
// character, the letter without its diacritic where it lacks it, "#" for anything else.
constexpr unsigned char kExportTabulkaKamenicky[128] = {
    0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x9B, 0x23, 0x53, 0x86, 0x92, 0x5A,
    0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0xA8, 0x23, 0x73, 0x9F, 0x91, 0x7A,
    0xFF, 0x23, 0x23, 0x4C, 0x23, 0x41, 0x23, 0xAD, 0x23, 0x23, 0x53, 0xAE, 0x23, 0x23, 0x23, 0x5A,
    0xF8, 0xF1, 0x23, 0x6C, 0x23, 0xE6, 0x23, 0xFA, 0x23, 0x61, 0x73, 0xAF, 0x9C, 0x23, 0x8C, 0x7A,
    0xAB, 0x8F, 0x41, 0x41, 0x8E, 0x8A, 0x43, 0x43, 0x80, 0x90, 0x45, 0x45, 0x89, 0x8B, 0x49, 0x85,
    0x44, 0x4E, 0xA5, 0x95, 0xA7, 0x4F, 0x99, 0x23, 0x9E, 0xA6, 0x97, 0x55, 0x9A, 0x9D, 0x54, 0xE1,
    0xAA, 0xA0, 0x61, 0x61, 0x84, 0x8D, 0x63, 0x63, 0x87, 0x82, 0x65, 0x65, 0x88, 0xA1, 0x69, 0x83,
    0x64, 0x6E, 0xA4, 0xA2, 0x93, 0x6F, 0x94, 0xF6, 0xA9, 0x96, 0xA3, 0x75, 0x81, 0x98, 0x74, 0x23,
};

// Whether the text holds `a` or `b`. The texts of a line and of its fields are short: eight
// characters compared at once where the processor has it, the last eight overlapping the ones
// before; four at once (the first four and the last four) in a text of four to seven; a
// shorter one one by one.
Q_ALWAYS_INLINE bool exportMaZnak(QStringView text, char16_t a, char16_t b)
{
    const char16_t* znak = text.utf16();
    const qsizetype delka = text.size();
#ifdef __SSE2__
    if (delka >= 8) {
        const __m128i prvni = _mm_set1_epi16(static_cast<short>(a));
        const __m128i druhy = _mm_set1_epi16(static_cast<short>(b));
        const auto osm = [&](const char16_t* od) {
            const __m128i znaky = _mm_loadu_si128(reinterpret_cast<const __m128i*>(od));
            return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(znaky, prvni),
                                                  _mm_cmpeq_epi16(znaky, druhy))) != 0;
        };
        const char16_t* const posledni = znak + delka - 8;
        for (; znak < posledni; znak += 8) {
            if (osm(znak))
                return true;
        }
        return osm(posledni);
    }
#endif
    if (delka >= 4) {
        // The first four and the last four.
        const char16_t* const posledni = znak + delka - 4;
        return ((CtyriShody(znak, a) | CtyriShody(znak, b)) != 0) ||
               ((CtyriShody(posledni, a) | CtyriShody(posledni, b)) != 0);
    }
    for (const char16_t* const konec = znak + delka; znak != konec; ++znak) {
        if (*znak == a || *znak == b)
            return true;
    }
    return false;
}

// Whether a line holds a line feed or a form feed.
bool exportMaKonecRadkuCiStrany(QStringView text)
{
    return exportMaZnak(text, u'\n', u'\f');
}

void exportPrelozitRozsah(char* od, char* konec, const unsigned char (&tabulka)[128])
{
    for (char* bajt = od; bajt != konec; ++bajt) {
        const auto kod = static_cast<unsigned char>(*bajt);
        if (kod >= 0x80)
            *bajt = static_cast<char>(tabulka[kod - 0x80]);
    }
}

QByteArray exportPrelozitBajty(QByteArray bajty, const unsigned char (&tabulka)[128])
{
    exportPrelozitRozsah(bajty.begin(), bajty.end(), tabulka);
    return bajty;
}

} // namespace

CBoCasovyStav* CBoExport::GetCasovyStav() const
{
    return m_data.GetCasovyStav();
}

const CBoSlozkyStav* CBoExport::FindSlozky() const
{
    const CBoMesicKontext* kontext = m_data.FindKontext();
    return kontext ? &kontext->GetSlozkyStav() : nullptr;
}

CBoExport::CBoExport(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info)
    : CBoExportTxt(&info), m_param(param), m_data(data), m_info(info),
      m_subjektId(param.subjekt_id), m_typSestavy(param.typ_lst), m_informace(param.informace)
{
}

int CBoExport::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    return 0;
}

int CBoExport::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    return 0;
}

int CBoExport::ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    Q_UNUSED(vystup);
    return 0;
}

int CBoExport::WriteDwh(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    Q_UNUSED(vystup);
    return 0;
}

bool CBoExport::ZvolitVystup(const QString& soubor, const QString& slozka, int sirka)
{
    if (m_info.m_stav != CBoExportTxtInfo::kPotvrzeno)
        m_info.SetTarget(CBoExportTxtInfo::kSoubor, soubor, slozka, 0, 0);
    m_info.DoExportDialog(sirka);
    return m_info.IsTiskarna();
}

void CBoExport::SetFilePath(const QString& nazev, bool bezKontroly, int rezerva)
{
    Q_UNUSED(nazev);
    Q_UNUSED(rezerva);
    m_cesta = m_info.GetFilePath(m_info.m_soubor, !bezKontroly);
}

QString CBoExport::NazevSestavy() const
{
    return m_param.popis.section(QLatin1Char('\n'), 0, 0);
}

// Inline in the text pipeline, which asks it for every line it encodes.
Q_ALWAYS_INLINE bool CBoExport::MediumOem() const
{
    return m_typSestavy == 2 && (GetFormatMedia() == 1 || GetFormatMedia() == 2);
}

namespace {

// How the options have a text's bytes made: the code page, then for plain ASCII and Kamenický
// the table its Windows-1250 bytes are translated by (none when they stay as they are).
struct ExportKodovani
{
    platform::CodePage stranka;
    const unsigned char (*tabulka)[128];
};

ExportKodovani exportKodovani(quint16 tisknout, bool mediumOem)
{
    using platform::CodePage;
    const quint16 konverze = tisknout & kExportKonverze;
    if (mediumOem || konverze == kExportOem)
        return {CodePage::Oem852, nullptr};
    if (konverze == kExportAscii)
        return {CodePage::Windows1250, &kExportTabulkaAscii};
    if (konverze == kExportKamenicky)
        return {CodePage::Windows1250, &kExportTabulkaKamenicky};
    return {CodePage::Windows1250, nullptr};
}

} // namespace

QByteArray CBoExport::Zakodovat(const QString& text) const
{
    QString vstup = text;
    // Upper case letter by letter, so that every character keeps one byte ("ß" stays), and
    // before the conversion: the bytes of the Kamenický or OEM code page upper-cased as if they
    // were Windows-1250 letters would turn into other letters (Kamenický "ť", 0x9F, read as
    // "ź" and upper-cased to 0x8F, would come out as Kamenický "Á").
    if (m_param.GetTisknout() & kExportVelka) {
        for (QChar& znak : vstup)
            znak = znak.toUpper();
    }
    const ExportKodovani kodovani = exportKodovani(m_param.GetTisknout(), MediumOem());
    const QByteArray bajty = platform::encode(vstup, kodovani.stranka);
    return kodovani.tabulka ? exportPrelozitBajty(bajty, *kodovani.tabulka) : bajty;
}

void CBoExport::ZakodovatDo(QStringView text, bool crlf, MistoZnaku<char>& cil) const
{
    if (m_param.GetTisknout() & kExportVelka) {
        QString vstup = text.toString();
        if (crlf)
            vstup.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const QByteArray bajty = Zakodovat(vstup);
        cil.Pripojit(bajty.constData(), bajty.size());
        return;
    }
    // As Zakodovat, without the copies: the text encoded piece by piece between its line
    // feeds, then translated in place.
    const ExportKodovani kodovani = exportKodovani(m_param.GetTisknout(), MediumOem());
    const qsizetype od = cil.size();
    for (;;) {
        const qsizetype konec = crlf ? text.indexOf(QLatin1Char('\n')) : -1;
        const QStringView kus = konec < 0 ? text : text.left(konec);
        platform::encodeTo(kus, kodovani.stranka, cil.Pridat(kus.size()));
        if (konec < 0)
            break;
        cil.Pripojit("\r\n", 2);
        text = text.mid(konec + 1);
    }
    if (kodovani.tabulka)
        exportPrelozitRozsah(cil.data() + od, cil.data() + cil.size(), *kodovani.tabulka);
}

// Inline in the writing of a line, the only one that asks for it: a line of a long export
// costs a few hundred instructions, and a call more is a good share of them.
Q_ALWAYS_INLINE bool CBoExport::ZakodovatRadekDo(QStringView text, bool konecRadku,
                                                 MistoZnaku<char>& cil) const
{
    if (m_param.GetTisknout() & kExportVelka) {
        if (exportMaKonecRadkuCiStrany(text))
            return false;
        if (konecRadku)
            cil.Pripojit("\r\n", 2);
        ZakodovatDo(text, false, cil);
        return true;
    }
    // The line's room made once: the held line end, then a byte for each character.
    const ExportKodovani kodovani = exportKodovani(m_param.GetTisknout(), MediumOem());
    const qsizetype od = cil.size();
    const qsizetype konec = konecRadku ? 2 : 0;
    char* const kam = cil.Pridat(konec + text.size());
    if (konecRadku) {
        kam[0] = '\r';
        kam[1] = '\n';
    }
    if (!platform::encodeLineInto(text, kodovani.stranka, kam + konec)) {
        // The block keeps its room.
        cil.Zkratit(od);
        return false;
    }
    if (kodovani.tabulka)
        exportPrelozitRozsah(kam + konec, kam + konec + text.size(), *kodovani.tabulka);
    return true;
}

void CBoExport::WriteText(const QString& text)
{
    if (text.isEmpty())
        return;
    const bool ff = text.size() == 1 && text.front() == u'\f';
    if (m_cekaKonecRadku && !ff)
        WriteRaw(m_konecRadku);
    m_cekaKonecRadku = text == m_konecRadku;
    if (text.size() > m_konecRadku.size() && text.endsWith(m_konecRadku)) {
        m_cekaKonecRadku = true;
        WriteRaw(QStringView(text).chopped(m_konecRadku.size()));
        return;
    }
    if (m_cekaKonecRadku)
        return;
    if (ff) {
        WriteRaw(u"\f\r");
        m_nahoreStrany = true;
        return;
    }
    WriteRaw(text);
}

void CBoExport::WriteKonceRadku(int pocet)
{
    if (pocet <= 0)
        return;
    // Each goes out when another follows it: the held one first, the last one held back.
    const int radku = m_cekaKonecRadku ? pocet : pocet - 1;
    m_cekaKonecRadku = true;
    if (radku == 0)
        return;
    m_nahoreStrany = false;
    if (!m_info.IsStranaVybrana(m_strana))
        return;
    // CR LF in every code page, for a file and a port alike.
    char* kam = GetBytesBuffer().Pridat(2 * qsizetype(radku));
    for (int i = 0; i < radku; ++i, kam += 2) {
        kam[0] = '\r';
        kam[1] = '\n';
    }
    PushBytes();
}

CBoExport::HotovyRadek CBoExport::PripravitRadek(const QString& text, int opakovani) const
{
    HotovyRadek radek;
    radek.text = text;
    radek.obecny =
        text.isEmpty() || text.contains(QLatin1Char('\f')) || text.contains(QLatin1Char('\n'));
    if (radek.obecny)
        return radek;
    MistoZnaku<char> bajty;
    ZakodovatDo(text, false, bajty);
    radek.bajty = QByteArray(bajty.data(), bajty.size());
    if (opakovani > 1) {
        radek.opakovane.reserve((2 + radek.bajty.size()) * (opakovani - 1));
        for (int i = 1; i < opakovani; ++i) {
            radek.opakovane.append("\r\n", 2);
            radek.opakovane.append(radek.bajty);
        }
    }
    return radek;
}

void CBoExport::WriteHotovyRadek(const HotovyRadek& radek)
{
    if (radek.obecny) {
        WriteText(radek.text);
        WriteText(m_konecRadku);
        return;
    }
    ZapsatRadekBajtu(radek.text, &radek.bajty);
}

void CBoExport::WriteHotovyRadek(const HotovyRadek& radek, int pocet)
{
    if (pocet <= 0)
        return;
    if (radek.obecny) {
        for (int i = 0; i < pocet; ++i)
            WriteHotovyRadek(radek);
        return;
    }
    // As the first line alone, then the others' bytes at once: the page and the held line end
    // are the same for all of them, and the bytes are a file's or a port's alike.
    ZapsatRadekBajtu(radek.text, &radek.bajty);
    if (pocet == 1 || !m_info.IsStranaVybrana(m_strana))
        return;
    const qsizetype delka = 2 + radek.bajty.size();
    const qsizetype bajtu = delka * (pocet - 1);
    char* kam = GetBytesBuffer().Pridat(bajtu);
    if (bajtu <= radek.opakovane.size()) {
        // The lines made at once for as many as these.
        std::memcpy(kam, radek.opakovane.constData(), std::size_t(bajtu));
    } else {
        for (int i = 1; i < pocet; ++i, kam += delka) {
            kam[0] = '\r';
            kam[1] = '\n';
            std::memcpy(kam + 2, radek.bajty.constData(), std::size_t(radek.bajty.size()));
        }
    }
    PushBytes();
}

void CBoExport::WriteRadekTextu(QStringView text)
{
    // A line feed or a form feed is found as the line's bytes are made.
    if (text.isEmpty() || !ZapsatRadekBajtu(text, nullptr)) {
        WriteText(text.toString());
        WriteText(m_konecRadku);
    }
}

bool CBoExport::ZapsatRadekBajtu(QStringView text, const QByteArray* bajty)
{
    // As WriteText(text) and WriteText(m_konecRadku) for a text without line feeds and form
    // feeds: the held line end (the same two bytes for a file and a port), then the line's
    // bytes, its own line end held back.
    if (m_info.IsStranaVybrana(m_strana)) {
        MistoZnaku<char>& cil = GetBytesBuffer();
        if (bajty) {
            // The bytes are put in place in the block's room, without the general append.
            const qsizetype konec = m_cekaKonecRadku ? 2 : 0;
            char* kam = cil.Pridat(konec + bajty->size());
            if (m_cekaKonecRadku) {
                kam[0] = '\r';
                kam[1] = '\n';
            }
            std::memcpy(kam + konec, bajty->constData(), std::size_t(bajty->size()));
        } else if (!ZakodovatRadekDo(text, m_cekaKonecRadku, cil)) {
            return false;
        }
        PushBytes();
    } else if (!bajty && exportMaKonecRadkuCiStrany(text)) {
        return false;
    }
    m_nahoreStrany = false;
    m_cekaKonecRadku = true;
    return true;
}

void CBoExport::WriteResText(int id)
{
    WriteText(platform::tr(id));
}

void CBoExport::WriteLine(const QString& text)
{
    WriteText(text);
    WriteText(m_konecRadku);
}

void CBoExport::WriteResLine(int id)
{
    WriteLine(platform::tr(id));
}

void CBoExport::WriteRaw(QStringView text)
{
    m_nahoreStrany = text.size() == 1 && text.front() == QLatin1Char('\f');
    // A page's end as WriteText writes it, the most frequent text after the line end: the
    // same two bytes in every code page and case, for a file and a port alike.
    const bool konecStrany =
        text.size() == 2 && text[0] == QLatin1Char('\f') && text[1] == QLatin1Char('\r');
    if (m_info.IsStranaVybrana(m_strana)) {
        // A file is written as the text files of the recipients are: every line ends with
        // carriage return and line feed.
        if (!IsTiskarna() && text.size() == 1 && text.front() == QLatin1Char('\n')) {
            // The line end alone, the most frequent text: the same two bytes in every code page.
            WriteBytes(QByteArrayView("\r\n", 2));
        } else if (konecStrany) {
            WriteBytes(QByteArrayView("\f\r", 2));
        } else {
            ZakodovatDo(text, !IsTiskarna(), GetBytesBuffer());
            PushBytes();
        }
    }
    if (konecStrany || text.contains(QLatin1Char('\f')))
        ++m_strana;
}

bool CBoExport::Finish()
{
    if (IsTiskarna()) {
        if (!m_nahoreStrany)
            WriteText(QStringLiteral("\f"));
    } else if (m_cekaKonecRadku) {
        WriteRaw(m_konecRadku);
    }
    ZacitVystup();
    return CloseFile();
}

QString CBoExport::FormatField(const QString& label, const QString& value, int width,
                               int valueWidth, bool zalomit)
{
    QString pole;
    FormatFieldDo(pole, label, value, width, valueWidth, zalomit);
    return pole;
}

namespace {

// Whether a field's text holds a tab.
Q_ALWAYS_INLINE bool exportMaTab(QStringView text)
{
    return exportMaZnak(text, u'\t', u'\t');
}

// Writes a field into the room made for it in the line: texts copied, blanks filled.
struct ExportMistoPole
{
    char16_t* kam;
    Q_ALWAYS_INLINE void text(QStringView t)
    {
        KopirovatZnaky(kam, t.utf16(), t.size());
        kam += t.size();
    }
    void mezery(qsizetype pocet)
    {
        if (pocet > 0) {
            VyplnitZnaky(kam, pocet, u' ');
            kam += pocet;
        }
    }
};

// Whether the view lies in the line's memory (its room included).
bool exportUvnitr(QStringView pohled, const QString& text)
{
    const QChar* od = text.constData();
    return !pohled.isEmpty() && pohled.data() >= od && pohled.data() < od + text.capacity();
}
bool exportUvnitr(QStringView pohled, const RadekTextu& radek)
{
    return !pohled.isEmpty() && radek.VMiste(pohled.data());
}

// The line `pocet` characters longer, the first of them for the caller to write.
char16_t* exportMisto(QString& cil, qsizetype pocet)
{
    const qsizetype od = cil.size();
    cil.resize(od + pocet);
    return reinterpret_cast<char16_t*>(cil.data()) + od;
}
char16_t* exportMisto(RadekTextu& cil, qsizetype pocet)
{
    return cil.Pridat(pocet);
}
// Where the line ends.
const char16_t* exportKonec(const QString& cil)
{
    return reinterpret_cast<const char16_t*>(cil.constData()) + cil.size();
}
const char16_t* exportKonec(const RadekTextu& cil)
{
    return cil.Text().utf16() + cil.size();
}

// A field whose label or value has a tab (shown as a blank) or lies in the line itself, laid
// out from copies of those texts: rare, and kept out of the way of the usual field.
template <typename Radek>
Q_NEVER_INLINE void exportPoleZKopii(CBoExport& vystup, Radek& cil, QStringView label,
                                     QStringView value, int width, int valueWidth, bool zalomit,
                                     bool kopiePopisu, bool kopieHodnoty)
{
    QString popisKopie;
    QString hodnotaKopie;
    if (kopiePopisu) {
        popisKopie = label.toString().replace(QLatin1Char('\t'), QLatin1Char(' '));
        label = popisKopie;
    }
    if (kopieHodnoty) {
        hodnotaKopie = value.toString().replace(QLatin1Char('\t'), QLatin1Char(' '));
        value = hodnotaKopie;
    }
    vystup.FormatFieldDo(cil, label, value, width, valueWidth, zalomit);
}

} // namespace

namespace {

// What the field's layout asks of its value, alike for a text and for a text with its ending;
// inline in the layout, which a call of its own for each costs more than the work.
Q_ALWAYS_INLINE QStringView exportText(QStringView hodnota)
{
    return hodnota;
}
Q_ALWAYS_INLINE QStringView exportText(const CBoExport::HodnotaSKoncem& hodnota)
{
    return hodnota.text;
}
Q_ALWAYS_INLINE qsizetype exportDelka(QStringView hodnota)
{
    return hodnota.size();
}
Q_ALWAYS_INLINE qsizetype exportDelka(const CBoExport::HodnotaSKoncem& hodnota)
{
    return hodnota.text.size() + 1;
}
// The last character, the value not empty.
Q_ALWAYS_INLINE QChar exportPosledni(QStringView hodnota)
{
    return hodnota.back();
}
Q_ALWAYS_INLINE QChar exportPosledni(const CBoExport::HodnotaSKoncem& hodnota)
{
    return hodnota.konec;
}
// The first character, the value not empty.
Q_ALWAYS_INLINE QChar exportPrvni(const CBoExport::HodnotaSKoncem& hodnota)
{
    return hodnota.text.isEmpty() ? QChar(hodnota.konec) : hodnota.text.front();
}
Q_ALWAYS_INLINE QChar exportPrvni(QStringView hodnota)
{
    return hodnota.front();
}
Q_ALWAYS_INLINE bool exportMaTab(const CBoExport::HodnotaSKoncem& hodnota)
{
    return exportMaTab(hodnota.text) || hodnota.konec == u'\t';
}
void exportPripojit(QString& cil, QStringView hodnota)
{
    cil.append(hodnota);
}
void exportPripojit(QString& cil, const CBoExport::HodnotaSKoncem& hodnota)
{
    cil.append(hodnota.text);
    cil.append(QChar(hodnota.konec));
}
Q_ALWAYS_INLINE void exportZapsat(ExportMistoPole& pole, QStringView hodnota)
{
    pole.text(hodnota);
}
Q_ALWAYS_INLINE void exportZapsat(ExportMistoPole& pole, const CBoExport::HodnotaSKoncem& hodnota)
{
    pole.text(hodnota.text);
    *pole.kam++ = hodnota.konec;
}
// The value after its blanks before.
template <typename Hodnota>
Q_ALWAYS_INLINE void exportZapsatHodnotu(ExportMistoPole& pole, qsizetype predsazeni,
                                         const Hodnota& hodnota)
{
    pole.mezery(predsazeni);
    exportZapsat(pole, hodnota);
}

// The value for the road that copies it: a text as it is, a text with its ending as one text.
QStringView exportKopie(QStringView hodnota)
{
    return hodnota;
}
QString exportKopie(const CBoExport::HodnotaSKoncem& hodnota)
{
    QString kopie;
    exportPripojit(kopie, hodnota);
    return kopie;
}

// A clean field whose label and value fit with blanks between them, the usual field of a
// writer that lays out many a line: the label, the blanks (those of the field and the value's
// own before it, side by side) and the value, in a layout small enough to keep what it needs in
// registers. False, with nothing written, for any other field.
template <typename Radek, typename Hodnota>
Q_ALWAYS_INLINE bool exportPoleVejde(Radek& cil, QStringView label, const Hodnota& value, int width,
                                     int valueWidth)
{
    Q_ASSERT(!exportMaTab(label) && !exportMaTab(value) && !exportUvnitr(label, cil) &&
             !exportUvnitr(exportText(value), cil));
    const qsizetype delka = exportDelka(value);
    const qsizetype predsazeni =
        valueWidth > 0 && valueWidth < width && delka < valueWidth ? valueWidth - delka : 0;
    if (label.size() + predsazeni + delka >= width)
        return false;
    ExportMistoPole pole{exportMisto(cil, width)};
    pole.text(label);
    const qsizetype mezer = width - label.size() - delka;
    VyplnitZnaky(pole.kam, mezer, u' ');
    pole.kam += mezer;
    exportZapsat(pole, value);
    Q_ASSERT(pole.kam == exportKonec(cil));
    return true;
}

} // namespace

template <typename Radek, typename Hodnota>
Q_NEVER_INLINE void CBoExport::ZapsatPole(Radek& cil, QStringView label, const Hodnota& value,
                                          int width, int valueWidth, bool zalomit, bool cisty)
{
    // The value is its blanks before (up to `valueWidth`) and the text; tabs become blanks,
    // and only a text that has one (or that lies in the line itself) is copied.
    Q_ASSERT(!cisty || (!exportMaTab(label) && !exportMaTab(value) && !exportUvnitr(label, cil) &&
                        !exportUvnitr(exportText(value), cil)));
    const bool kopiePopisu = !cisty && (exportMaTab(label) || exportUvnitr(label, cil));
    const bool kopieHodnoty =
        !cisty && (exportMaTab(value) || exportUvnitr(exportText(value), cil));
    if (kopiePopisu || kopieHodnoty) {
        const auto hodnotaKopie = exportKopie(value);
        exportPoleZKopii(*this, cil, label, hodnotaKopie, width, valueWidth, zalomit, kopiePopisu,
                         kopieHodnoty);
        return;
    }
    const QStringView popis = label;
    const Hodnota& text = value;
    const qsizetype delka = exportDelka(text);
    const qsizetype predsazeni =
        valueWidth > 0 && valueWidth < width && delka < valueWidth ? valueWidth - delka : 0;
    const qsizetype hodnota = predsazeni + delka;
    // Every layout below fills the field's width exactly (none when it is not positive): the
    // line gets its room once and the field is written into it.
    ExportMistoPole pole{exportMisto(cil, qMax(width, 0))};
    const bool hodnotaMezera =
        hodnota == 1 && (predsazeni == 1 || exportPrvni(text) == QLatin1Char(' '));
    const bool popisMezera = popis.size() == 1 && popis.front() == QLatin1Char(' ');
    if (popis.size() + hodnota < width) {
        pole.text(popis);
        pole.mezery(width - popis.size() - hodnota);
        exportZapsatHodnotu(pole, predsazeni, text);
    } else if (popis.size() <= width && hodnotaMezera) {
        pole.mezery(width - popis.size());
        pole.text(popis);
    } else if ((hodnota <= width && popisMezera) ||
               ((width == hodnota || width == hodnota + 1) && width >= 3)) {
        pole.mezery(width - hodnota);
        exportZapsatHodnotu(pole, predsazeni, text);
    } else if (hodnota >= width || valueWidth == -1) {
        QString znaky(qMax(width, 0), m_znakPreteceni[0]);
        QString preteklo;
        if (valueWidth == -1) {
            preteklo = popis.toString();
        } else {
            preteklo.fill(QLatin1Char(' '), predsazeni);
            exportPripojit(preteklo, text);
        }
        if (preteklo.endsWith(m_cara))
            preteklo.chop(1);
        if (delka > 0 && exportPosledni(text) == m_cara[0] && !znaky.isEmpty())
            znaky[znaky.size() - 1] = m_cara[0];
        m_preteceni.emplace_back(m_kontextPreteceni, preteklo + QLatin1Char('\n') +
                                                         QString(znaky.size(), m_znakPreteceni[0]));
        pole.text(znaky);
    } else {
        const QStringView zkraceny = popis.left(qMax(width - int(hodnota) - 1, 0));
        qsizetype od = -1;
        if (zalomit) {
            od = qMax(zkraceny.lastIndexOf(QLatin1Char(',')),
                      zkraceny.lastIndexOf(QLatin1Char(';')));
            if (od < 0)
                od = zkraceny.lastIndexOf(QLatin1Char(' '));
        }
        if (od >= 0) {
            pole.text(zkraceny.left(od));
            pole.mezery(zkraceny.size() - od);
        } else {
            pole.text(zkraceny);
        }
        pole.text(m_mezera);
        exportZapsatHodnotu(pole, predsazeni, text);
    }
    Q_ASSERT(pole.kam == exportKonec(cil));
}

// A clean field that fits is laid out by the small layout; every other goes to the whole one.
template <typename Radek>
void CBoExport::FormatFieldDo(Radek& cil, QStringView label, QStringView value, int width,
                              int valueWidth, bool zalomit, bool cisty)
{
    if (cisty && exportPoleVejde(cil, label, value, width, valueWidth))
        return;
    ZapsatPole(cil, label, value, width, valueWidth, zalomit, cisty);
}

template <typename Radek>
void CBoExport::FormatFieldDo(Radek& cil, QStringView label, HodnotaSKoncem value, int width,
                              int valueWidth, bool zalomit, bool cisty)
{
    if (cisty && exportPoleVejde(cil, label, value, width, valueWidth))
        return;
    ZapsatPole(cil, label, value, width, valueWidth, zalomit, cisty);
}

// The two kinds of line the field writer lays out into.
template void CBoExport::FormatFieldDo(QString&, QStringView, QStringView, int, int, bool, bool);
template void CBoExport::FormatFieldDo(QString&, QStringView, HodnotaSKoncem, int, int, bool, bool);
template void CBoExport::FormatFieldDo(RadekTextu&, QStringView, QStringView, int, int, bool, bool);
template void CBoExport::FormatFieldDo(RadekTextu&, QStringView, HodnotaSKoncem, int, int, bool,
                                       bool);

quint16 CBoExport::GetFileChecksum(const QString& cesta) const
{
    if (IsTiskarna())
        return 0;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return 0;
    quint16 soucet = 0;
    while (!soubor.atEnd()) {
        const QByteArray blok = soubor.read(5000);
        for (const char bajt : blok)
            soucet = static_cast<quint16>(soucet + static_cast<unsigned char>(bajt));
    }
    return soucet;
}

void CBoExport::ZacitVystup()
{
    m_cekaKonecRadku = false;
    m_nahoreStrany = false;
    m_strana = 1;
    m_kontextPreteceni.clear();
}

int CBoExport::Nezdar(const QString& duvod)
{
    if (!duvod.isEmpty())
        m_chyba += QLatin1Char('\n') + duvod;
    return 0;
}

int CBoExport::NezdarPoUlozenych(int ulozeno, const QString& zahlavi, const QString& slozka,
                                 const QString& nezapsany)
{
    if (ulozeno <= 0)
        return 0;
    const qsizetype konec = m_chyba.indexOf(QLatin1Char('\n'));
    m_chyba = zahlavi + (konec < 0 ? QString() : m_chyba.mid(konec)) + QLatin1Char('\n') +
              platform::formatPrintf(platform::tr(kExportUlozeneDokumenty),
                                     {QDir::toNativeSeparators(slozka), qint64(ulozeno),
                                      QFileInfo(nezapsany).fileName()});
    return 0;
}

void CBoExport::KrokPrubehu()
{
    if (!m_prubeh)
        return;
    m_prubeh->StepIt();
    ZkontrolovatZruseni();
}

void CBoExport::ZacitKroky(int kroku)
{
    if (!m_prubeh)
        return;
    m_prubeh->SetRange(0, kroku);
    ZacitDotazy(kroku);
}

void CBoExport::ZacitDotazy(int dotazu)
{
    if (!m_prubeh)
        return;
    m_zruseni.emplace(*m_prubeh);
    m_oknoZruseni = m_prubeh;
    m_zruseni->SetKroku(dotazu);
}

void CBoExport::ZkontrolovatZruseni()
{
    if (!m_prubeh)
        return;
    if (!m_zruseni || m_oknoZruseni != m_prubeh) {
        m_zruseni.emplace(*m_prubeh);
        m_oknoZruseni = m_prubeh;
    }
    if (m_zruseni->PoKroku())
        throw CBoExportZruseni(platform::tr(m_viceSouboru ? kExportZrusenySoubory : kExportZrusen));
}

int CBoExport::ZapisVystup(const std::function<void()>& zapis)
{
    const auto selhani = [this]() { return Nezdar(GetFileError()); };
    if (!OpenFile())
        return selhani();
    try {
        zapis();
    } catch (const CBoExportChyba& chyba) {
        // Nothing of the broken output may reach the next one: no held line end, page 1.
        AbortFile();
        ZacitVystup();
        return Nezdar(chyba.Text());
    }
    if (!Finish())
        return selhani();
    return 1;
}

int CBoExport::ZapisDalsiSoubor(const QString& nazev, const std::function<void()>& zapis)
{
    const QString prvni = m_cesta;
    m_cesta = m_info.GetFilePath(nazev, true);
    const int vysledek = ZapisVystup(zapis);
    m_cesta = prvni;
    return vysledek;
}

QString CBoExport::PripravitSoubor(CBoExportPripravna& pripravna, const QString& relativni)
{
    const QString cil = QDir(pripravna.Zaklad()).filePath(relativni);
    if (platform::IsSymLink(cil))
        throw CBoExportChyba(platform::SymLinkRefusedText(cil));
    const QString cesta = pripravna.Cesta(relativni);
    if (cesta.isEmpty())
        throw CBoExportChyba(pripravna.Chyba());
    SetMistoUrednika(cesta, pripravna.CestaUrednika(cesta));
    return cesta;
}

void CBoExport::PresunoutPripravene(CBoExportPripravna& pripravna)
{
    if (!pripravna.Presunout())
        throw CBoExportChyba(pripravna.Chyba());
}

bool CBoExport::SmiOdebratJenKeCteni(const QString& cesta) const
{
    return Zeptat(
        platform::formatPrintf(platform::tr(kOtazkaJenKeCteni), {QDir::toNativeSeparators(cesta)}));
}

int CBoExport::ZapisVystupy(const QString& slozka, const QString& podslozka,
                            const std::vector<VystupSouboru>& vystupy, bool jenTyto)
{
    if (IsTiskarna()) {
        for (const VystupSouboru& vystup : vystupy) {
            SetFilePath(QString(), false, 0);
            if (ZapisVystup(vystup.zapis) == 0)
                return 0;
        }
        return 1;
    }
    // Two outputs of one name would leave only the later: the run writes nothing then. The
    // names are compared without case, as a FAT stick or a shared Windows folder compares them.
    QHash<QString, QString> jmena;
    for (const VystupSouboru& vystup : vystupy) {
        const QString klic = QDir::cleanPath(vystup.relativni).toCaseFolded();
        if (const auto it = jmena.constFind(klic); it != jmena.cend())
            return Nezdar(
                platform::formatPrintf(platform::tr(kExportStejneJmeno), {*it, vystup.relativni}));
        jmena.insert(klic, vystup.relativni);
    }
    CBoExportPripravna pripravna(slozka, podslozka);
    const QString& zaklad = pripravna.Zaklad();
    try {
        for (const VystupSouboru& vystup : vystupy) {
            m_cesta = PripravitSoubor(pripravna, vystup.relativni);
            if (ZapisVystup(vystup.zapis) == 0)
                return 0;
        }
        if (!jenTyto)
            PresunoutPripravene(pripravna);
        else if (!pripravna.NahraditSadu(
                     [this](const QString& cesta) { return SmiOdebratJenKeCteni(cesta); }))
            throw CBoExportChyba(pripravna.Chyba());
    } catch (const CBoExportChyba& chyba) {
        return Nezdar(chyba.Text());
    }
    m_cesta = zaklad;
    return 1;
}
