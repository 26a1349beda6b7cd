#include "views/SeznamImport.h"

#include "forms/NastaveniSoubor.h"
#include "platform/CodePage.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr QChar kOddelovac = u'|';
constexpr QChar kEscape = u'\\';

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

QStringList RozdelitVetu(QStringView radek, bool orezat)
{
    QStringList pole;
    pole.reserve(radek.count(kOddelovac) + 1);
    // A field with an escape is built in `aktualni`; one without is a single run of the line,
    // made into its text once (trimmed first where asked, as the built text is trimmed after).
    QString aktualni;
    bool sEscapem = false;
    // Characters that are neither escapes nor separators are taken a run at a time: `zacatek`
    // is where the run not yet added to the field begins.
    qsizetype zacatek = 0;
    const auto pridatUsek = [&](qsizetype konec) {
        if (konec > zacatek)
            aktualni += radek.sliced(zacatek, konec - zacatek);
    };
    // The field ending at `konec`; an empty one (null) is kept only after the first.
    const auto uzavrit = [&](qsizetype konec) {
        if (sEscapem) {
            pridatUsek(konec);
            pole.append(orezat ? aktualni.trimmed() : aktualni);
            aktualni.clear();
            sEscapem = false;
        } else if (konec > zacatek) {
            const QStringView usek = radek.sliced(zacatek, konec - zacatek);
            pole.append((orezat ? usek.trimmed() : usek).toString());
        } else if (!pole.isEmpty()) {
            pole.append(QString());
        }
    };
    for (qsizetype i = 0; i < radek.size(); ++i) {
        const QChar c = radek[i];
        if (c == kEscape && i + 1 < radek.size()) {
            pridatUsek(i);
            const QChar dalsi = radek[++i];
            aktualni += dalsi == u'n' ? QChar(u'\n') : dalsi == u'r' ? QChar(u'\r') : dalsi;
            sEscapem = true;
            zacatek = i + 1;
        } else if (c == kOddelovac || c == u'\n') {
            // A separator at the very start opens no field.
            uzavrit(i);
            zacatek = i + 1;
        }
    }
    // The last field only when it holds something.
    if (sEscapem || radek.size() > zacatek)
        uzavrit(radek.size());
    if (orezat && pole.size() == 1 && pole.front().isEmpty())
        pole.clear();
    return pole;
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
                                      const std::function<void(const QString&)>& prubeh)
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
    // place whole, never through a link planted under its name.
    platform::PrivateFile log(vysledek.logCesta);
    if (!log.Open()) {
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
        if (stav.kod == 0) {
            handler.Pouzit(cislo, pole);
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
