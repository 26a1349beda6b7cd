#include "views/SeznamImport.h"

#include "common/CAoVeta.h"
#include "forms/NastaveniSoubor.h"
#include "platform/CodePage.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

namespace {

constexpr char16_t kOddelovac = u'|';
constexpr char16_t kEscape = u'\\';

QString TextZpravy(int kod, const QString& argument)
{
    QString text = platform::tr(kod);
    text.replace(QStringLiteral("%s"), argument);
    return text;
}

} // namespace

QString EscapeVetaPole(const QString& text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (QChar c : text) {
        if (c == kEscape || c == kOddelovac)
            vysledek += kEscape;
        if (c == u'\n')
            vysledek += QStringLiteral("\\n");
        else if (c == u'\r')
            vysledek += QStringLiteral("\\r");
        else
            vysledek += c;
    }
    return vysledek;
}

namespace {

// The one-character fields most exchange records are made of ("#" for a value left as it is,
// a digit), shared instead of allocated for each field.
QString vetaPoleZnaku(QChar znak)
{
    switch (znak.unicode()) {
    case u'#':
        return QStringLiteral("#");
    case u'0':
        return QStringLiteral("0");
    case u'1':
        return QStringLiteral("1");
    case u'2':
        return QStringLiteral("2");
    case u'3':
        return QStringLiteral("3");
    case u'4':
        return QStringLiteral("4");
    case u'5':
        return QStringLiteral("5");
    case u'6':
        return QStringLiteral("6");
    case u'7':
        return QStringLiteral("7");
    case u'8':
        return QStringLiteral("8");
    case u'9':
        return QStringLiteral("9");
    default:
        return QString(znak);
    }
}

// A field without escapes, as QString::trimmed gives it when `orezat`: the same text when
// nothing is cut, an empty (not null) text when only white space was there.
QString vetaPoleBezEscape(QStringView usek, bool orezat)
{
    // Most fields are one character that no trimming cuts.
    if (usek.size() == 1 && !usek.front().isSpace())
        return vetaPoleZnaku(usek.front());
    const QStringView text = orezat ? usek.trimmed() : usek;
    if (text.size() == 1)
        return vetaPoleZnaku(text.front());
    if (text.isEmpty())
        return QStringLiteral("");
    return text.toString();
}

// The separators and line feeds of a line: each opens at most one more field.
qsizetype pocetOddelovacu(const char16_t* znaky, const char16_t* konec)
{
    qsizetype oddelovacu = 0;
    for (const char16_t* p = znaky; p != konec; ++p)
        oddelovacu += *p == kOddelovac || *p == u'\n';
    return oddelovacu;
}

} // namespace

QStringList RozdelitVetu(QStringView radek, bool orezat)
{
    // The scan reads the characters directly: the view's checked index cost more than the test.
    const char16_t* const znaky = radek.utf16();
    const char16_t* const konec = znaky + radek.size();
    // The list is made as long as the line can have fields once, filled in place and cut to
    // the fields found.
    QStringList pole(pocetOddelovacu(znaky, konec) + 1);
    QString* const prvni = pole.data();
    QString* dalsi = prvni;
    const char16_t* p = znaky;
    while (p != konec) {
        // A field runs to the next separator or line feed that no escape takes; a field without
        // escapes is taken in one piece. A backslash that ends the line is its own text.
        const char16_t* const zacatek = p;
        while (p != konec && *p != kOddelovac && *p != u'\n' && *p != kEscape)
            ++p;
        if (p != konec && *p == kEscape && p + 1 == konec)
            ++p;
        QString hodnota;
        bool otevrene = p != zacatek;
        if (p != konec && *p == kEscape) {
            // Trimming takes the white space written around the field, never an escaped
            // character: a note ending in an escaped line break keeps it.
            const QStringView pred(zacatek, p);
            qsizetype zacatekTextu = 0;
            while (orezat && zacatekTextu < pred.size() && pred[zacatekTextu].isSpace())
                ++zacatekTextu;
            hodnota = pred.sliced(zacatekTextu).toString();
            qsizetype chranene = 0;
            while (p != konec && *p != kOddelovac && *p != u'\n') {
                // Only what the writers escape is an escape: a backslash before any other
                // character is a file's own text (a folder in a note of another system).
                if (*p == kEscape && p + 1 != konec &&
                    (p[1] == kOddelovac || p[1] == kEscape || p[1] == u'n' || p[1] == u'r')) {
                    const char16_t znak = *++p;
                    hodnota += znak == u'n'   ? QChar(u'\n')
                               : znak == u'r' ? QChar(u'\r')
                                              : QChar(znak);
                    chranene = hodnota.size();
                } else {
                    hodnota += QChar(*p);
                }
                ++p;
            }
            otevrene = true;
            if (orezat) {
                qsizetype konecTextu = hodnota.size();
                while (konecTextu > chranene && hodnota[konecTextu - 1].isSpace())
                    --konecTextu;
                hodnota.truncate(konecTextu);
            }
        } else if (otevrene) {
            hodnota = vetaPoleBezEscape(QStringView(zacatek, p), orezat);
        }
        if (p == konec) {
            // The field the line ends with is one only when it holds something.
            if (otevrene)
                *dalsi++ = std::move(hodnota);
            break;
        }
        // A separator at the very start opens no field.
        if (otevrene || dalsi != prvni)
            *dalsi++ = std::move(hodnota);
        ++p;
    }
    pole.resize(dalsi - prvni);
    if (orezat && pole.size() == 1 && pole.front().isEmpty())
        pole.clear();
    return pole;
}

namespace {

// The characters the program's writers escape with a backslash ("n" and "r" for line breaks).
bool jeEscapovany(char16_t znak)
{
    return znak == kOddelovac || znak == kEscape || znak == u'n' || znak == u'r';
}

// A field of the program's own file with its escapes read back, written at `zapis` (room for
// the field's length); where its text ends.
char16_t* zapsatBezEscape(QStringView usek, char16_t* zapis)
{
    for (qsizetype i = 0; i < usek.size(); ++i) {
        const char16_t znak = usek[i].unicode();
        if (znak == kEscape && i + 1 < usek.size() && jeEscapovany(usek[i + 1].unicode())) {
            const char16_t dalsi = usek[++i].unicode();
            *zapis++ = dalsi == u'n' ? u'\n' : dalsi == u'r' ? u'\r' : dalsi;
        } else {
            *zapis++ = znak;
        }
    }
    return zapis;
}

QString bezEscape(QStringView usek)
{
    QString text(usek.size(), Qt::Uninitialized);
    char16_t* const zacatek = reinterpret_cast<char16_t*>(text.data());
    text.truncate(zapsatBezEscape(usek, zacatek) - zacatek);
    return text;
}

// A field of an exchange file's line: its text trimmed, as it stands in the line, and whether
// escapes are read in it.
struct UsekVymeny
{
    QStringView usek;
    bool sEscape = false;
};

// The characters as QStringView::trimmed leaves them; a field whose edges are printable ASCII
// (most are) is taken as it stands without the call.
QStringView orezanyUsek(const char16_t* zacatek, const char16_t* konec)
{
    const auto tisknutelny = [](char16_t znak) { return znak > u' ' && znak < u'\x7f'; };
    if (zacatek == konec || (tisknutelny(*zacatek) && tisknutelny(konec[-1])))
        return QStringView(zacatek, konec);
    return QStringView(zacatek, konec).trimmed();
}

// The fields of an exchange file's line, handed to `pole` in the line's order.
template <typename Pole> void projitVetuVymeny(QStringView radek, bool escape, Pole&& pole)
{
    const char16_t* const znaky = radek.utf16();
    const char16_t* const konec = znaky + radek.size();
    const char16_t* p = znaky;
    for (;;) {
        const char16_t* const zacatek = p;
        bool sEscape = false;
        while (p != konec && *p != kOddelovac && *p != u'\n') {
            if (escape && *p == kEscape && p + 1 != konec && jeEscapovany(p[1])) {
                sEscape = true;
                ++p;
            }
            ++p;
        }
        // White space is trimmed as written, before the escapes are read: an escaped line
        // break at a field's edge stays.
        const QStringView usek = orezanyUsek(zacatek, p);
        // Every separator ends one field; what follows the last is one only when not blank.
        if (p != konec || !usek.isEmpty())
            pole(UsekVymeny{usek, sEscape});
        if (p == konec)
            break;
        ++p;
    }
}

QString poleVymeny(const UsekVymeny& usek)
{
    return usek.sEscape ? bezEscape(usek.usek) : vetaPoleBezEscape(usek.usek, false);
}

} // namespace

QStringList RozdelitVetuVymeny(QStringView radek, bool escape)
{
    QStringList pole;
    pole.reserve(pocetOddelovacu(radek.utf16(), radek.utf16() + radek.size()) + 1);
    projitVetuVymeny(radek, escape,
                     [&pole](const UsekVymeny& usek) { pole.append(poleVymeny(usek)); });
    return pole;
}

namespace {

// A text of `n` characters at `zacatek`, inside the block of `blok`, that shares the block: the
// characters must be followed by a terminator, as every text's are.
QString sdilenyUsek(const QString& blok, char16_t* zacatek, qsizetype n)
{
    QString::DataPointer sdileny = blok.data_ptr();
    sdileny.ptr = zacatek;
    sdileny.size = n;
    return QString(std::move(sdileny));
}

// The texts of a line's fields moved into one block that they share, each ending in its own
// terminator: the line's fields are then freed as one, where the release of a large file's
// fields one by one (each cold by then) took a sixth of an import's time. Each field keeps its
// text, its length and whether it is empty or null; a field changed later detaches as any shared
// text does.
void sdiletBlok(QStringList& pole)
{
    qsizetype delka = 0;
    qsizetype neprazdnych = 0;
    for (const QString& text : std::as_const(pole))
        if (!text.isEmpty()) {
            delka += text.size() + 1;
            ++neprazdnych;
        }
    if (neprazdnych < 2)
        return;
    QString blok(delka - 1, Qt::Uninitialized);
    char16_t* zapis = reinterpret_cast<char16_t*>(blok.data());
    for (QString& text : pole) {
        if (text.isEmpty())
            continue;
        const qsizetype n = text.size();
        std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), n, zapis);
        zapis[n] = u'\0';
        text = sdilenyUsek(blok, zapis, n);
        zapis += n + 1;
    }
}

// A list's line split by RozdelitVetu, its fields in one block.
QStringList rozdelitVetuVBloku(QStringView radek, bool orezat)
{
    QStringList pole = RozdelitVetu(radek, orezat);
    sdiletBlok(pole);
    return pole;
}

// An exchange file's line split by RozdelitVetuVymeny with its fields in one block, as
// sdiletBlok leaves them: each field is written straight into the block, where a text of its
// own made first and copied took a twentieth of a new firm's import in allocations.
QStringList rozdelitVetuVymenyVBloku(QStringView radek, bool escape)
{
    QVarLengthArray<UsekVymeny, 64> useky;
    qsizetype delka = 0;
    qsizetype neprazdnych = 0;
    projitVetuVymeny(radek, escape, [&](const UsekVymeny& usek) {
        useky.append(usek);
        // A field with escapes is never empty: read back it is at most as long as written.
        if (!usek.usek.isEmpty()) {
            delka += usek.usek.size() + 1;
            ++neprazdnych;
        }
    });
    // The list is made as long as the line has fields and filled in place.
    QStringList pole(useky.size());
    QString* dalsi = pole.data();
    if (neprazdnych < 2) {
        for (const UsekVymeny& usek : useky)
            *dalsi++ = poleVymeny(usek);
        return pole;
    }
    QString blok(delka - 1, Qt::Uninitialized);
    char16_t* zapis = reinterpret_cast<char16_t*>(blok.data());
    for (const UsekVymeny& usek : useky) {
        if (usek.usek.isEmpty()) {
            *dalsi++ = vetaPoleBezEscape(usek.usek, false);
            continue;
        }
        char16_t* const zacatek = zapis;
        zapis = usek.sEscape ? zapsatBezEscape(usek.usek, zapis)
                             : std::copy_n(usek.usek.utf16(), usek.usek.size(), zapis);
        *zapis = u'\0';
        *dalsi++ = sdilenyUsek(blok, zacatek, zapis - zacatek);
        ++zapis;
    }
    return pole;
}

// `radky` gives its lines up to the result: the CR is cut (where `rezatCR`) from a text none
// other shares, which copies nothing.
// How a line is split into its fields, and the choice handed to it (trimming for the lists,
// escapes for the exchange files); the fields share one block.
using Rozdelovac = QStringList (*)(QStringView, bool);

void rozdelitUsek(QString* radky, Rozdelovac rozdelit, bool volba, bool rezatCR, qsizetype od,
                  qsizetype po, std::vector<RozdelenyRadek>& vysledek)
{
    for (qsizetype i = od; i < po; ++i) {
        RozdelenyRadek& cil = vysledek[size_t(i)];
        cil.radek = std::move(radky[i]);
        if (rezatCR && cil.radek.endsWith(u'\r'))
            cil.radek.chop(1);
        cil.pole = rozdelit(cil.radek, volba);
    }
}

// The lines of the non-empty `text`, split at each LF with one CR cut from the end of each, as
// texts that share its block: the LF or the CR cut becomes the line's terminator.
QStringList radkyVeBloku(QString& text)
{
    char16_t* const zacatek = reinterpret_cast<char16_t*>(text.data());
    const qsizetype delka = text.size();
    QStringList radky;
    for (qsizetype od = 0;;) {
        qsizetype lf = QStringView(zacatek, delka).indexOf(u'\n', od);
        if (lf < 0)
            lf = delka;
        qsizetype po = lf;
        if (po != od && zacatek[po - 1] == u'\r')
            --po;
        if (po != delka)
            zacatek[po] = u'\0';
        radky.append(sdilenyUsek(text, zacatek + od, po - od));
        if (lf == delka)
            return radky;
        od = lf + 1;
    }
}

std::vector<RozdelenyRadek> rozdelitVlakny(QString* texty, qsizetype pocet, Rozdelovac rozdelit,
                                           bool volba, bool rezatCR, int vlakna)
{
    std::vector<RozdelenyRadek> vysledek(static_cast<size_t>(pocet));
    // A thread pays for itself only over a few thousand lines (an employee is about forty).
    constexpr qsizetype kRadkuNaVlakno = 4096;
    constexpr int kNejviceVlaken = 4;
    // The lines are handed out in pieces this long to whichever thread asks next, this one
    // included: a thread the system starts late (a busy machine) finds the work done by the
    // others, and the wait for it is only that of its start, not that of a fixed share.
    constexpr qsizetype kRadkuKusu = 512;
    if (vlakna <= 0)
        vlakna = std::clamp(QThread::idealThreadCount(), 1, kNejviceVlaken);
    const qsizetype vlaken = std::clamp<qsizetype>(pocet / kRadkuNaVlakno, 1, vlakna);
    const qsizetype kusu = (pocet + kRadkuKusu - 1) / kRadkuKusu;
    // Each piece writes only its own lines of the result; a failure is kept with its piece
    // and the first in the file's order is thrown.
    std::vector<std::exception_ptr> chyby(static_cast<size_t>(kusu));
    std::atomic<qsizetype> dalsi{0};
    const auto rozdelovat = [&] {
        for (qsizetype kus = dalsi.fetch_add(1, std::memory_order_relaxed); kus < kusu;
             kus = dalsi.fetch_add(1, std::memory_order_relaxed)) {
            try {
                rozdelitUsek(texty, rozdelit, volba, rezatCR, kus * kRadkuKusu,
                             std::min(pocet, (kus + 1) * kRadkuKusu), vysledek);
            } catch (...) {
                chyby[size_t(kus)] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> vlakno;
        vlakno.reserve(size_t(vlaken - 1));
        for (qsizetype i = 1; i < vlaken; ++i)
            vlakno.emplace_back(rozdelovat);
        rozdelovat();
    }
    for (const std::exception_ptr& chyba : chyby)
        if (chyba)
            std::rethrow_exception(chyba);
    return vysledek;
}

} // namespace

std::vector<RozdelenyRadek> RozdelitRadky(QStringList radky, bool orezat, int vlakna)
{
    // Made the list's own before the threads take its lines, each thread its own: a caller's
    // list shared with it keeps its texts.
    QString* const texty = radky.data();
    return rozdelitVlakny(texty, radky.size(), &rozdelitVetuVBloku, orezat, true, vlakna);
}

std::vector<RozdelenyRadek> RozdelitText(QString text, bool orezat, int vlakna)
{
    if (text.isEmpty())
        return RozdelitRadky(text.split(u'\n'), orezat, vlakna);
    QStringList radky = radkyVeBloku(text);
    text.clear();
    return rozdelitVlakny(radky.data(), radky.size(), &rozdelitVetuVBloku, orezat, false, vlakna);
}

std::vector<RozdelenyRadek> RozdelitTextVymeny(QString text, int vlakna)
{
    const bool escape = JeSouborZulpas(text);
    if (text.isEmpty())
        return {};
    QStringList radky = radkyVeBloku(text);
    text.clear();
    return rozdelitVlakny(radky.data(), radky.size(), &rozdelitVetuVymenyVBloku, escape, false,
                          vlakna);
}

bool JeSouborZulpas(QStringView text)
{
    const QStringView znacka(kZnackaVymeny);
    if (!text.startsWith(znacka))
        return false;
    const QStringView zbytek = text.sliced(znacka.size());
    return zbytek.isEmpty() || zbytek.front() == u'\r' || zbytek.front() == u'\n';
}

int CisloVety(const QStringList& pole)
{
    if (pole.isEmpty() || !pole.front().startsWith(u'@'))
        return 0;
    int cislo = 0;
    for (QChar c : QStringView(pole.front()).mid(1)) {
        if (!c.isDigit() || cislo > 9999999)
            break;
        cislo = cislo * 10 + c.digitValue();
    }
    return cislo;
}

QString LogCesta(const QString& vstup)
{
    const QFileInfo info(vstup);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".log");
}

QString FormatLogZaznam(int kod, const QString& radek, const QString& argument)
{
    return FormatLogZaznamZpravy(kod, TextZpravy(kod, argument), radek);
}

QString FormatLogZaznamZpravy(int kod, const QString& zprava, const QString& radek)
{
    const QString predpona =
        kod >= 15000 ? QStringLiteral(">>>Error:   \t") : QStringLiteral(">>>Warning: \t");
    QString zaznam = predpona + zprava + QStringLiteral("\r\n");
    if (!radek.isEmpty())
        zaznam += predpona + radek + QStringLiteral("\r\n");
    return zaznam;
}

SeznamImportVysledek ImportovatSeznam(const QString& vstup, ISeznamImportVeta& handler, bool orezat,
                                      const std::function<void(const QString&)>& prubeh,
                                      const std::function<void(qint64, qint64)>& posun)
{
    SeznamImportVysledek vysledek;
    QFile soubor(vstup);
    if (!soubor.open(QIODevice::ReadOnly)) {
        vysledek.stav = SeznamImportVysledek::kNelzeOtevrit;
        vysledek.chybaCesta = vstup;
        return vysledek;
    }
    vysledek.logCesta = LogCesta(vstup);
    // The log is written as every file of the program: for its owner alone, and put in its
    // place whole, never through a link planted under its name, nor over the input itself (a
    // file chosen with the extension ".log").
    platform::PrivateFile log(vysledek.logCesta);
    if (platform::IsSameFile(vstup, vysledek.logCesta) || !log.Open()) {
        vysledek.stav = SeznamImportVysledek::kNelzeOtevrit;
        vysledek.chybaCesta = vysledek.logCesta;
        return vysledek;
    }
    while (!soubor.atEnd()) {
        QByteArray bajty = soubor.readLine();
        while (bajty.endsWith('\n') || bajty.endsWith('\r'))
            bajty.chop(1);
        const QString radek = platform::decode(bajty, platform::CodePage::Windows1250);
        // Windows-1250 has no byte for U+FFFD: the decoder put it for an unassigned byte.
        const bool uplny = !radek.contains(QChar(QChar::ReplacementCharacter));
        const QStringList pole = RozdelitVetu(radek, orezat);
        if (pole.isEmpty())
            continue;
        const int cislo = CisloVety(pole);
        SeznamImportRadek stav;
        // A byte that Windows-1250 leaves unassigned refuses its line before the list sees it:
        // its text could be stored only changed.
        if (uplny)
            handler.Zkontrolovat(cislo, pole, stav);
        else
            stav.kod = NastaveniSoubor::kChybaZnakKodoveStranky;
        if (prubeh)
            prubeh(stav.text);
        if (stav.kod == 0)
            handler.Pouzit(cislo, pole);
        if (posun)
            posun(soubor.pos(), soubor.size());
        if (stav.kod == 0) {
            ++vysledek.vety;
            continue;
        }
        const QString zprava = stav.zprava.isEmpty()
                                   ? TextZpravy(stav.kod, QString::number(stav.argument))
                                   : stav.zprava;
        log.write(platform::encode(FormatLogZaznamZpravy(stav.kod, zprava, radek),
                                   platform::CodePage::Windows1250));
        vysledek.stav = SeznamImportVysledek::kChybaRadku;
        break;
    }
    if (!log.Commit()) {
        vysledek.stav = SeznamImportVysledek::kNelzeOtevrit;
        vysledek.chybaCesta = vysledek.logCesta;
    }
    return vysledek;
}
