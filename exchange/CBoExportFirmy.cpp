/*
 * Turns the master data of one firm into text records and writes them to a file. Vety lists the
 * row ids of a table with ids, loads each row through its veta method and appends the line that
 * Veta builds from an ordered field list; Zapsat then encodes the finished lines. Organisations,
 * units and cost objects come from the database, while accounts and wage components come from the
 * CBoSlozkyStav object. An empty record stands for a row that could not be loaded and is left out.
 * The class keeps only references to both sources, so they must outlive it.
 */
#include "exchange/CBoExportFirmy.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoUcet.h"
#include "common/CAoVeta.h"
#include "common/NazevSouboru.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/CAoPopisSlozkaText.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/CodePage.h"
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace {

// Both ends are inclusive. PocetKroku and Vety scan this same range, so the components counted are
// the components written.
constexpr quint16 kExportFirmyPrvniKod = 1000;
constexpr quint16 kExportFirmyPosledniKod = 6199;

// The characters a field escapes with a backslash: the separator, the backslash and the line
// breaks (written as "n" and "r").
bool exportFirmyZvlastni(QChar c)
{
    // Length counting and writing both ask this function, which keeps them in step. A character
    // added here is escaped as itself; one that must not appear literally in the line also needs
    // its own letter in exportFirmyZapsatPole.
    return c == u'\\' || c == u'|' || c == u'\n' || c == u'\r';
}

// The length of a text as a field: one more for each character it escapes.
qsizetype exportFirmyDelkaPole(QStringView text)
{
    qsizetype delka = text.size();
    for (const QChar c : text)
        delka += exportFirmyZvlastni(c);
    return delka;
}

// The text as a field, written at `kam`, which it moves past it.
void exportFirmyZapsatPole(QChar*& kam, QStringView text)
{
    // The caller must have reserved exportFirmyDelkaPole(text) characters at `kam`, as nothing
    // here checks the room. A line feed becomes the two characters "\n", so a note of several
    // lines still occupies one line of the file, and a backslash is doubled so that it can't be
    // mistaken for the start of an escape.
    for (const QChar c : text) {
        if (exportFirmyZvlastni(c)) {
            *kam++ = u'\\';
            *kam++ = c == u'\n' ? QChar(u'n') : c == u'\r' ? QChar(u'r') : c;
        } else {
            *kam++ = c;
        }
    }
}

QString exportFirmyPriznak(bool zapnuto)
{
    return zapnuto ? QStringLiteral("1") : QStringLiteral("0");
}

// The text lines of an account, as its entry stores them.
QStringList exportFirmyRadkyUctu(const CAoUcet& ucet)
{
    return {ucet.text0, ucet.text1, ucet.text2, ucet.text3, ucet.text4};
}

// Builds 26 fields that carry no names, so their position alone identifies them and the order must
// stay. The low seven bits of ucet_infow become seven separate flags, lowest bit first: the value
// 5 gives 1, 0, 1, 0, 0, 0, 0. Of ucet_infor only the low two bits go out, a number from 0 to 3.
// The first text line follows the account number, the other four close the record.
QString exportFirmyVetaUctu(QChar strana, const CAoUcet& ucet)
{
    const QStringList radky = exportFirmyRadkyUctu(ucet);
    QStringList pole{QString(strana)};
    for (int bit = 0; bit < 7; ++bit)
        pole << exportFirmyPriznak(ucet.ucet_infow & (1u << bit));
    pole << ucet.ucet_skup << ucet.ucet_synt << ucet.ucet_anal << radky[0]
         << QString::number(ucet.ucet_infor & 0x03) << QString::number(ucet.ucet_inf1)
         << QString::number(ucet.ucet_inf2) << QString::number(ucet.ucet_inf3) << ucet.ucet_syn1
         << ucet.ucet_ana1 << ucet.ucet_syn2 << ucet.ucet_ana2 << ucet.ucet_syn3 << ucet.ucet_ana3
         << radky[1] << radky[2] << radky[3] << radky[4];
    return CBoExportFirmy::Veta(104, pole);
}

// The decade of a code the user numbers himself: groups 1, 2 and 5, last two digits 40 to 90.
int exportFirmyDekada(quint16 kod)
{
    // Code 1045 has group 1 and ending 45, which gives 4; 2090 gives 9. Codes 1039, 5091 and 3045
    // give 0, which stands for "no decade", since a real result lies between 4 and 9.
    const int skupina = kod / 1000;
    const int konec = kod % 100;
    if ((skupina == 1 || skupina == 2 || skupina == 5) && konec >= 40 && konec <= 90)
        return konec / 10;
    return 0;
}

const CAoUcet* exportFirmyUcet(const std::map<qint32, CAoUcet>& ucty, qint32 kod)
{
    // Code 0 means that no account is assigned, even if the map held such a key. The result points
    // into the map passed in, so it is valid only as long as that entry exists.
    const auto it = ucty.find(kod);
    return kod != 0 && it != ucty.end() ? &it->second : nullptr;
}

} // namespace

CBoExportFirmy::CBoExportFirmy(CDaoZulpasDataFirma& data, const CBoSlozkyStav& slozky, qint32 firma)
    : m_data(data), m_slozky(slozky), m_firma(firma)
{
}

QString CBoExportFirmy::Veta(int id, const QStringList& pole)
{
    const QString cislo = QString::number(id);
    // Counts "@", the digits of the id and the two separators after them; the loop adds each
    // escaped field and its separator. For id 102 with the fields "a|b" and an empty one, the sum
    // is 1 + 3 + 2, then 4 + 1, then 0 + 1, that is 12, the length of "@102||a\|b||".
    qsizetype delka = 1 + cislo.size() + 2;
    for (const QString& p : pole)
        delka += exportFirmyDelkaPole(p) + 1;
    // The record is written into its room, made once at its exact length.
    QString veta(delka, Qt::Uninitialized);
    QChar* kam = veta.data();
    *kam++ = u'@';
    exportFirmyZapsatPole(kam, cislo);
    *kam++ = u'|';
    *kam++ = u'|';
    for (const QString& p : pole) {
        exportFirmyZapsatPole(kam, p);
        *kam++ = u'|';
    }
    // The string starts uninitialised, so a length that is too large would leave garbage at its
    // end and one too small would write past it. A change to the escaping must therefore reach
    // both the counting and the writing.
    Q_ASSERT(kam == veta.constData() + veta.size());
    return veta;
}

QList<qint32> CBoExportFirmy::ids(const char* tabulka, const char* sloupec,
                                  const char* poradi) const
{
    // Table and column names are put straight into the statement, so callers pass fixed literals;
    // only the firm's number goes in as a value. The id as second sort key keeps rows with the
    // same name or code in a steady order. The rows are read to the end before the caller loads
    // them one by one.
    CDaoSqlText dotaz(QStringLiteral("SELECT [%1] FROM [%2] WHERE [firma_id] = ")
                          .arg(QLatin1String(sloupec), QLatin1String(tabulka)));
    dotaz.appendValue(m_firma);
    dotaz += CDaoSqlText(
        QStringLiteral(" ORDER BY [%1], [%2]").arg(QLatin1String(poradi), QLatin1String(sloupec)));
    QList<qint32> vysledek;
    QSqlQuery radky = m_data.GetDatabase().Run(dotaz);
    while (radky.next())
        vysledek.append(radky.value(0).toInt());
    return vysledek;
}

QString CBoExportFirmy::vetaOrganizace(qint32 org) const
{
    CAoOrganizace o;
    if (!m_data.LoadOrganizace(m_firma, org, &o))
        return {};
    // Only the organisation itself decides whether there is a record; address and bank details
    // don't stop it. Without an address (adresa_id 0) both house number fields stay empty instead
    // of showing a number. The field after cisor is always empty but holds its place for the bank
    // fields behind it.
    const CAoAdresa a = m_data.LoadAdresaOrg(m_firma, org);
    CAoBankSpojeni b;
    m_data.LoadBankSpojOrg(m_firma, org, &b);
    return CBoExportFirmy::Veta(100,
                                QStringList{QString::number(o.druh),
                                            o.nazev,
                                            o.misto,
                                            o.zkratka,
                                            o.ucetni_kod,
                                            o.ico_kod,
                                            o.dic,
                                            a.obec,
                                            a.cast_obce,
                                            a.adresa_id ? QString::number(a.cisdom_hod) : QString(),
                                            a.adresa_id ? QString::number(a.cisdom_typ) : QString(),
                                            a.ulice,
                                            a.psc,
                                            a.nazev_posty,
                                            a.cisor.Format(),
                                            QString(),
                                            b.ucet,
                                            b.ustav,
                                            b.konsymb,
                                            b.varsymb,
                                            b.specsymb});
}

QString CBoExportFirmy::vetaUtvaru(qint32 utvar) const
{
    CDaoUtvarHodnoty u;
    if (!m_data.LoadUtvar(m_firma, utvar, &u))
        return {};
    QString zeme;
    CDaoSqlText dotaz("SELECT [zeme_nazev] FROM [ZEME_PLATKOEF] WHERE [firma_id] = "_sql);
    dotaz.appendValue(m_firma);
    dotaz += " AND [zzeme_cislo] = ";
    dotaz.appendValue(int(u.zeme_cislo));
    // A country number with no row for this firm leaves the name empty, and the unit is still
    // exported.
    QSqlQuery radek = m_data.GetDatabase().Run(dotaz);
    if (radek.next())
        zeme = radek.value(0).toString();
    const QString uzivatel =
        u.uzivatel_id ? m_data.GetUzivatelJmeno(m_firma, u.uzivatel_id) : QString();
    return CBoExportFirmy::Veta(101, QStringList{u.utvnazev, u.ucetni_kod, u.poznamka, zeme,
                                                 uzivatel, QString(), QString()});
}

QString CBoExportFirmy::vetaStredu(qint32 stred) const
{
    CDaoStredCinnZakHodnoty s;
    if (!m_data.LoadStredCinnZak(m_firma, stred, &s))
        return {};
    const QString divize = s.divize_id ? m_data.LookupDivizeText(s.divize_id) : QString();
    return CBoExportFirmy::Veta(102, QStringList{s.nazev, s.ucetni_kod, QString::number(s.druh),
                                                 s.poznamka, divize, QString(), QString()});
}

QString CBoExportFirmy::vetaSlozky(quint16 kod) const
{
    CAoPopisSlozkaText text;
    m_slozky.FindText(kod, text);
    const CAoUcet* md = exportFirmyUcet(m_slozky.GetUctyMd(), m_slozky.GetUcetMd(kod));
    const CAoUcet* dal = exportFirmyUcet(m_slozky.GetUctyDal(), m_slozky.GetUcetDal(kod));
    // A side without an account gives an empty field, as does a null zkrklav character.
    // GetInformace is cut to its low two bits, so 0x83 is written as 3.
    return CBoExportFirmy::Veta(
        103, QStringList{QString::number(kod), QString::number(exportFirmyDekada(kod)), text.mnemo,
                         QString::number(m_slozky.GetVypocet(kod)),
                         QString::number(m_slozky.GetDanTrida(kod)),
                         exportFirmyPriznak(m_slozky.IsDanZapocet08(kod)),
                         exportFirmyPriznak(m_slozky.IsDanZapocet10(kod)),
                         exportFirmyPriznak(m_slozky.IsDanZapocet20(kod)),
                         exportFirmyPriznak(m_slozky.IsDanZapocet40(kod)),
                         QString::number(m_slozky.GetSazbaProc(kod)),
                         exportFirmyPriznak(m_slozky.IsInformace80(kod)),
                         QString::number(m_slozky.GetInformace(kod) & 0x03),
                         QString::number(qint32(m_slozky.GetInfSumace(kod))), text.nazev,
                         text.zkratka, text.zkrklav.isNull() ? QString() : QString(text.zkrklav),
                         md ? md->FormatUcet() : QString(), dal ? dal->FormatUcet() : QString()});
}

QString CBoExportFirmy::vetaUctuSlozky(quint16 kod) const
{
    const CAoUcet* md = exportFirmyUcet(m_slozky.GetUctyMd(), m_slozky.GetUcetMd(kod));
    const CAoUcet* dal = exportFirmyUcet(m_slozky.GetUctyDal(), m_slozky.GetUcetDal(kod));
    // Here the synthetic and analytic parts are separate fields, where record 103 has the account
    // as one formatted text. A component with no account on either side still gets its record,
    // with four empty fields.
    return CBoExportFirmy::Veta(
        105, QStringList{QString::number(kod), m_slozky.GetMnemo(kod),
                         md ? md->ucet_synt : QString(), md ? md->ucet_anal : QString(),
                         dal ? dal->ucet_synt : QString(), dal ? dal->ucet_anal : QString()});
}

int CBoExportFirmy::PocetKroku() const
{
    int slozek = 0;
    CAoPopisSlozkaText text;
    for (quint32 kod = kExportFirmyPrvniKod; kod <= kExportFirmyPosledniKod; ++kod)
        if (m_slozky.FindText(quint16(kod), text))
            ++slozek;
    // Counts listed ids without loading the rows behind them.
    return int(ids("ORGANIZACE", "org_id", "ico_kod").size() +
               ids("UTVAR", "uutvar_id", "utvnazev").size() +
               ids("STRED_CINZAK", "strcinzak_id", "nazev").size()) +
           slozek;
}

QStringList CBoExportFirmy::Vety(const std::function<void(const QString&)>& krok) const
{
    QStringList vety;
    // An empty record is neither appended nor reported, so `krok` runs once for each line in the
    // result, after the line was added.
    const auto pridat = [&](const QString& veta, const QString& popis) {
        if (veta.isEmpty())
            return;
        vety.append(veta);
        if (krok)
            krok(popis);
    };
    for (const qint32 org : ids("ORGANIZACE", "org_id", "ico_kod"))
        pridat(vetaOrganizace(org), NazevOrganizace(org));
    for (const qint32 utvar : ids("UTVAR", "uutvar_id", "utvnazev"))
        pridat(vetaUtvaru(utvar), NazevUtvaru(utvar));
    for (const qint32 stred : ids("STRED_CINZAK", "strcinzak_id", "nazev"))
        pridat(vetaStredu(stred), NazevStredu(stred));
    // The maps are ordered by key, so accounts go out by ascending code within each side.
    for (const auto& [kod, ucet] : m_slozky.GetUctyDal())
        pridat(exportFirmyVetaUctu(u'D', ucet), ucet.FormatUcetNazev());
    for (const auto& [kod, ucet] : m_slozky.GetUctyMd())
        pridat(exportFirmyVetaUctu(u'M', ucet), ucet.FormatUcetNazev());
    CAoPopisSlozkaText text;
    // The codes are collected once because two passes need them: the definitions of all components
    // come before the first accounting assignment.
    QList<quint16> kody;
    for (quint32 kod = kExportFirmyPrvniKod; kod <= kExportFirmyPosledniKod; ++kod)
        if (m_slozky.FindText(quint16(kod), text))
            kody.append(quint16(kod));
    for (const quint16 kod : kody)
        pridat(vetaSlozky(kod), m_slozky.GetNazev(kod));
    for (const quint16 kod : kody)
        pridat(vetaUctuSlozky(kod), m_slozky.GetNazev(kod));
    return vety;
}

QString CBoExportFirmy::NazevOrganizace(qint32 org) const
{
    CAoOrganizace o;
    return m_data.LoadOrganizace(m_firma, org, &o) ? o.nazev : QString();
}

QString CBoExportFirmy::NazevUtvaru(qint32 utvar) const
{
    return m_data.GetUtvarText(utvar);
}

QString CBoExportFirmy::NazevStredu(qint32 stred) const
{
    CDaoStredCinnZakHodnoty s;
    return m_data.LoadStredCinnZak(m_firma, stred, &s) ? s.nazev : QString();
}

QString CBoExportFirmy::NazevSouboru(const QString& slozka, const QString& firma)
{
    // "A.B; C" becomes "AB C" before the general rule is applied. The test for an empty name comes
    // after both steps, so it also catches a name made up only of removed characters.
    QString nazev = firma;
    for (const QChar c : {u'.', u',', u';', u'&'})
        nazev.remove(c);
    // The leading "::" is needed: inside the class the plain name would find this method.
    nazev = ::NazevSouboru::Cisty(nazev);
    if (nazev.isEmpty())
        nazev = QStringLiteral("FIRMA");
    return QDir(slozka).filePath(nazev + QStringLiteral(".TXT"));
}

bool CBoExportFirmy::Zapsat(const QString& cesta, const QStringList& vety)
{
    platform::PrivateFile soubor(cesta);
    // The order of the chain matters: Commit is reached only when opening, the mark and the lines
    // have succeeded. An empty list gives a file with the mark alone.
    return soubor.Open() && ZapsatZnacku(soubor) && ZapsatRadky(soubor, vety) && soubor.Commit();
}

bool CBoExportFirmy::ZapsatZnacku(QIODevice& soubor)
{
    // Going through ZapsatRadky gives the mark the same encoding and line end as the records.
    return ZapsatRadky(soubor, {QString::fromUtf16(kZnackaVymeny)});
}

bool CBoExportFirmy::ZapsatRadky(QIODevice& soubor, const QStringList& vety)
{
    // The lines and their ends go out in one write: appended to one buffer, they cost less
    // than a line made and written for each.
    QByteArray bajty;
    for (const QString& veta : vety) {
        bajty += platform::encode(veta, platform::CodePage::Windows1250);
        bajty += "\r\n";
    }
    // An empty list counts as success and writes nothing. A write that takes only part of the
    // bytes counts as failure, the same as an error.
    return bajty.isEmpty() || soubor.write(bajty) == bajty.size();
}
