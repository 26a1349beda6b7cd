#include "views/CBoTarifyImport.h"

#include "common/Datum.h"
#include "common/VetaPole.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTarifStav.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"
#include "views/ParamImportLog.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringDecoder>
#include <climits>

namespace {

constexpr quint8 kTarifyJazyk = 1;
constexpr int kTarifyMaxTrida = 20;
constexpr quint8 kTarifyMaxTyp = 6;
constexpr quint8 kTarifyTypNad6 = 2;
// "Import tarifní třídy (%s)" with the class name of the record.
constexpr int kTarifyTextTridy = 5163;

// The leading decimal number of a text that starts with a digit, modulo 256.
quint8 cisloNaZacatku(QStringView text)
{
    return quint8(ParseLong(text, 0) & 0xFF);
}

} // namespace

quint8 CBoTarifyImport::ParseTarifTrida(const QString& nazev)
{
    for (const QString& slovo : nazev.split(u' ', Qt::SkipEmptyParts)) {
        if (slovo.front().isDigit())
            return cisloNaZacatku(slovo);
    }
    return 0;
}

quint8 CBoTarifyImport::ParseTarifZvyseni(const QString& nazev)
{
    for (const QString& cast : nazev.split(u'+', Qt::SkipEmptyParts)) {
        if (cast.front().isDigit())
            return cisloNaZacatku(cast);
    }
    return 0;
}

std::array<quint8, CDaoTarifHodnoty::kStupne>
CBoTarifyImport::PraxeStupnu(const QString& stupen,
                             const std::array<qint32, CDaoTarifHodnoty::kStupne>& castky)
{
    std::array<quint8, CDaoTarifHodnoty::kStupne> praxe{};
    if (stupen != u"St.")
        return praxe;
    static constexpr quint8 kDeset[] = {3, 6, 9, 12, 15, 18, 21, 24, 27};
    static constexpr quint8 kDvanact[] = {1, 2, 4, 6, 9, 12, 15, 19, 23, 27, 32};
    if (castky[10] != 0 || castky[11] != 0)
        std::copy(std::begin(kDvanact), std::end(kDvanact), praxe.begin());
    else
        std::copy(std::begin(kDeset), std::end(kDeset), praxe.begin());
    return praxe;
}

CBoTarifyImport::Vysledek CBoTarifyImport::Import(QIODevice& vstup, CAoImportLog& log,
                                                  CDaoProgress* prubeh)
{
    Vysledek vysledek;
    QStringDecoder dekoder("windows-1250");
    const QByteArray obsah = vstup.readAll();
    const QString text = dekoder.decode(obsah);
    if (prubeh)
        prubeh->SetRange(0, int(qMin(obsah.size(), qsizetype(INT_MAX))));
    // One byte a character in this code page: the position reached is counted in characters.
    qint64 pozice = 0;
    qint64 ukazano = 0;
    // The tables are read again however the reading ends, a failed write included, so that
    // the period state shows what was stored.
    struct Obnova
    {
        CBoTarifyImport& import;
        ~Obnova() { import.znovuNacist(); }
    } obnova{*this};
    for (QString radek : text.split(u'\n')) {
        pozice += radek.size() + 1;
        if (radek.endsWith(u'\r'))
            radek.chop(1);
        const QStringList pole = RozdelitVetu(radek);
        if (pole.isEmpty())
            continue;
        QString argument;
        const int kod = ulozitVetu(pole, argument);
        // A skipped class is no step of the reading; every other record shows where it is.
        if (prubeh && kod != 0) {
            prubeh->SetMessage(
                GetVetaCislo(pole) == kVeta && pole.size() >= 4
                    ? platform::tr(kTarifyTextTridy).replace(QStringLiteral("%s"), pole[3])
                    : QString());
            const qint64 konec = qMin(pozice, qint64(obsah.size()));
            if (konec > ukazano) {
                prubeh->SetStep(int(konec - ukazano));
                prubeh->StepIt();
                ukazano = konec;
            }
        }
        if (kod < 0) {
            ++vysledek.ulozeno;
            continue;
        }
        if (kod != 0) {
            ZapsatVysledekImportu(log, kod, radek, argument);
            vysledek.chyba = kod;
            break;
        }
    }
    return vysledek;
}

// -1 stored, 0 skipped, else the code of the faulty line.
int CBoTarifyImport::ulozitVetu(const QStringList& pole, QString& argument)
{
    if (GetVetaCislo(pole) != kVeta)
        return kChybaTypVety;
    if (pole.size() != kPocetPoli) {
        argument = QString::number(pole.size() - kPocetPoli);
        return kChybaPocetPoli;
    }
    const QString& nazev = pole[3];
    const quint8 trida = ParseTarifTrida(nazev);
    if (trida == 0 || trida > kTarifyMaxTrida)
        return 0;
    quint8 typ = ParseByte(pole[2], 0);
    if (typ > kTarifyMaxTyp)
        typ = kTarifyTypNad6;
    CDaoTarifHodnoty hodnoty;
    for (int stupen = 0; stupen < 12; ++stupen)
        hodnoty.stupne[stupen] = ParseLong(pole[6 + stupen], 0);
    hodnoty.praxe = PraxeStupnu(pole[4], hodnoty.stupne);
    // A class without a real date of validity cannot be stored: its line is refused (a text
    // that gives no date would otherwise be stored as 1 January 1900).
    if (!IsDatumVeta(pole[5]))
        return kChybaDatum;
    const COleDateTime platnostOd = ParseDatumVeta(pole[5], InitDatumNull());
    m_data.SaveTarifTrida(m_kontext.GetFirmaId(), trida, ParseTarifZvyseni(nazev), typ, nazev,
                          pole[4], kTarifyJazyk, platnostOd, hodnoty, m_kontext.GetTarifStav());
    return -1;
}

void CBoTarifyImport::znovuNacist()
{
    CBoCasovyStav& stav = *m_kontext.GetCasovyStav();
    CBoTTarifStav& tarify = m_kontext.GetTarifStav();
    tarify.Reset();
    m_data.LoadTarifniTridy(stav.GetFirma(), stav.GetAktualni(), stav.GetObdobiZacatekZpracovani(),
                            tarify);
}
