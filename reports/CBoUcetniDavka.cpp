/*
 * Turns accounting postings into the rows of a medium's batch. Amounts summed by key wait in a map
 * until Dokoncit passes them to WriteZapis, which also takes the rows made during the run.
 * WriteZapis fills the common fields and picks a writer by record format; the writer adds
 * accounts, person and document number and hands the row to zapsat. The rows share three counters,
 * so the order of calls decides their numbers.
 */
#include "reports/CBoUcetniDavka.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/KlicePolozek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDavkaUcetni.h"

#include <QDate>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace {

// A key with fewer texts reads as empty at the end instead of failing; the position itself must
// not be negative.
QString ucetniKlicText(const QStringList& klic, int cast)
{
    return cast < klic.size() ? klic.at(cast) : QString();
}

// The part of a stored synthetic or analytic text before its mask, then the expansion.
QString ucetniSlozenaCast(const QString& ulozeno, const QString& rozvinuti)
{
    // With 321+* stored and 05 as the expansion the result is 32105. A text without a plus is kept
    // whole and the expansion is appended to it.
    const qsizetype plus = ulozeno.indexOf(u'+');
    return (plus < 0 ? ulozeno : ulozeno.left(plus)) + rozvinuti;
}

const CAoUcet* ucetniNajdi(const std::vector<CAoUcet>& ucty, const QString& skup,
                           const QString& synt, const QString& anal)
{
    // The first match wins, so an entry without a group placed early in the chart takes precedence
    // over a later one with the exact group.
    for (const CAoUcet& u : ucty) {
        if ((u.ucet_skup.isEmpty() || skup.isEmpty() || u.ucet_skup == skup) &&
            u.ucet_synt == synt && u.ucet_anal == anal)
            return &u;
    }
    return nullptr;
}

QString ucetniNazev(const std::vector<CAoUcet>& ucty, const QString& skup, const QString& synt,
                    const QString& anal)
{
    // Stricter than ucetniNajdi: an empty group is no wildcard here, so a key without a group gets
    // a name only from an entry without one.
    for (const CAoUcet& u : ucty) {
        if (u.ucet_skup == skup && u.ucet_synt == synt && u.ucet_anal == anal)
            return u.text0;
    }
    return {};
}

// The three account columns of a side from the key's five texts of that side.
struct UcetniStrana
{
    QString skup;
    QString synt;
    QString anal;
};

UcetniStrana ucetniStrana(const QStringList& klic, int zacatek)
{
    // The five texts become three columns: for a side starting at 5 the group is text 5, the
    // synthetic part joins 6 and 7, and the analytic part joins 8 and 9.
    return {
        ucetniKlicText(klic, zacatek),
        ucetniSlozenaCast(ucetniKlicText(klic, zacatek + 1), ucetniKlicText(klic, zacatek + 2)),
        ucetniSlozenaCast(ucetniKlicText(klic, zacatek + 3), ucetniKlicText(klic, zacatek + 4))};
}

void ucetniNastavUcty(CAoUcetniZapis& z, const UcetniStrana& md, const UcetniStrana& dal)
{
    z.mducet_skup = md.skup;
    z.mducet_synt = md.synt;
    z.mducet_anal = md.anal;
    z.dalucet_skup = dal.skup;
    z.dalucet_synt = dal.synt;
    z.dalucet_anal = dal.anal;
}

void ucetniOsoba(CAoUcetniZapis& z, const QStringList* texty, bool osobniCislo, bool jmeno)
{
    // Summed postings belong to no single employee and come with null. A field whose flag is off
    // is left alone, not cleared, which matters where one row object is used twice. A short list
    // gives empty texts.
    if (texty == nullptr)
        return;
    z.evid_cislo = texty->value(1);
    if (osobniCislo)
        z.osobni_cislo = texty->value(0);
    if (jmeno)
        z.uplne_jmeno = texty->value(4);
}

} // namespace

bool CAoUctovaniKlicLess::operator()(const QStringList& a, const QStringList& b) const
{
    // The map keeps the spelling of the first key it received; a later key differing only in case
    // adds to that entry.
    return CompareKlicNoCase(a, b) < 0;
}

std::pair<QString, QString> SplitRadekTab(const QString& text)
{
    return CBoUcetniDavka::SplitKlicPart({text}, 0, u'\t');
}

CBoUcetniDavka::CBoUcetniDavka(CDBSestavy* sestavy, const CAoUcetniMedium& medium,
                               const CAoObdobi& obdobi, std::vector<CAoUcet> ucetMd,
                               std::vector<CAoUcet> ucetDal)
    : m_sestavy(sestavy), m_medium(medium), m_obdobi(obdobi), m_ucetMd(std::move(ucetMd)),
      m_ucetDal(std::move(ucetDal))
{
}

void CBoUcetniDavka::AddUctovani(const QStringList& klic, qint32 castka1, qint32 castka2)
{
    // Amounts are 32-bit hundredths, so the sum under one key has to stay within about 21.4
    // million.
    std::pair<qint32, qint32>& castky = m_uctovani[klic];
    castky.first += castka1;
    castky.second += castka2;
}

const CAoUcet* CBoUcetniDavka::FindUcetMdKlic(const QStringList& klic) const
{
    // The search takes the stored texts, mask included, and skips the expansions at kMd + 2 and
    // kMd + 4: an account kept as 321+* is found under that text although its row shows 32105.
    return ucetniNajdi(m_ucetMd, ucetniKlicText(klic, kMd), ucetniKlicText(klic, kMd + 1),
                       ucetniKlicText(klic, kMd + 3));
}

const CAoUcet* CBoUcetniDavka::FindUcetDalKlic(const QStringList& klic) const
{
    return ucetniNajdi(m_ucetDal, ucetniKlicText(klic, kDal), ucetniKlicText(klic, kDal + 1),
                       ucetniKlicText(klic, kDal + 3));
}

std::pair<QString, QString> CBoUcetniDavka::SplitKlicPart(const QStringList& klic, int cast,
                                                          QChar oddelovac)
{
    const QString text = ucetniKlicText(klic, cast);
    // The texts a, b and c joined by separators give a and b, and c is dropped. With no separator
    // the whole text is the first half and the second is empty.
    const qsizetype prvni = text.indexOf(oddelovac);
    if (prvni < 0)
        return {text.trimmed(), {}};
    const qsizetype druhy = text.indexOf(oddelovac, prvni + 1);
    const QString dal = druhy < 0 ? text.mid(prvni + 1) : text.mid(prvni + 1, druhy - prvni - 1);
    return {text.left(prvni).trimmed(), dal.trimmed()};
}

QString CBoUcetniDavka::GetRadekText(const QStringList& klic) const
{
    const QString md = ucetniNazev(m_ucetMd, ucetniKlicText(klic, kMd),
                                   ucetniKlicText(klic, kMd + 1), ucetniKlicText(klic, kMd + 3));
    const QString dal = ucetniNazev(m_ucetDal, ucetniKlicText(klic, kDal),
                                    ucetniKlicText(klic, kDal + 1), ucetniKlicText(klic, kDal + 3));
    // A format 1 row carries the name of its own side. For the others both names are joined by a
    // tab, which lets zapsatPodvojne split them again for its two rows.
    if (m_medium.GetFormatVety() == 1)
        return ucetniKlicText(klic, kStrana) == QLatin1String("M") ? md : dal;
    return md + u'\t' + dal + u'\t';
}

QString CBoUcetniDavka::FormatKlicDatum(const COleDateTime& datum)
{
    return FormatDatumISO(datum);
}

COleDateTime CBoUcetniDavka::ParseKlicDatum(const QString& text)
{
    // An empty or impossible date, such as 2023-02-30, becomes the null date, so a posting without
    // a due date still makes a row.
    const QDate d = QDate::fromString(text, Qt::ISODate);
    if (!d.isValid())
        return InitDatumNull();
    return InitDatum(quint16(d.year()), quint16(d.month()), quint16(d.day()));
}

void CBoUcetniDavka::cisluj(CAoUcetniZapis& zapis, bool md)
{
    // The document text is built before the counters move. A debit, a credit and a debit row get
    // overall numbers 1, 2, 3 and side numbers 1, 1, 2.
    qint32& strana = md ? m_poradiMd : m_poradiDal;
    zapis.doklad_text = m_medium.GetCisloDokladu(m_poradi, strana, m_obdobi);
    ++strana;
    zapis.doklad_cislo = m_poradi;
    ++m_poradi;
}

void CBoUcetniDavka::WriteZapis(const QStringList* texty, const QStringList& klic, qint32 castka,
                                bool mdOsobniCislo, bool dalOsobniCislo, bool mdJmeno,
                                bool dalJmeno, const QString& radekText)
{
    // Leaving before a writer is called also leaves the counters alone, so a posting whose amounts
    // cancel out makes no gap in the numbers.
    if (castka == 0)
        return;
    CAoUcetniZapis z;
    z.doklad_den = ParseKlicDatum(ucetniKlicText(klic, kDatumDokladu));
    z.splatnost = ParseKlicDatum(ucetniKlicText(klic, kDatumSplatnosti));
    z.banka_text = ucetniKlicText(klic, kBanka);
    z.banka_text.replace(u'\t', u'\n');
    // Format 3 makes two rows with different texts, so its writer sets the text itself.
    if (m_medium.GetFormatVety() != 3)
        z.radek_text = radekText;
    switch (m_medium.GetFormatVety()) {
    case 2:
        // One row stands for both accounts here, so a flag on either side is enough to show the
        // person.
        zapsatObratove(std::move(z), klic, texty, castka, mdOsobniCislo || dalOsobniCislo,
                       mdJmeno || dalJmeno);
        break;
    case 3:
        // Only the first line of the text is passed on to be split between the debit and the
        // credit row.
        zapsatPodvojne(std::move(z), klic, texty, castka, mdOsobniCislo, dalOsobniCislo, mdJmeno,
                       dalJmeno, radekText.section(u'\n', 0, 0));
        break;
    default:
        zapsatPohybove(std::move(z), klic, texty, castka, mdOsobniCislo, mdJmeno);
        break;
    }
}

namespace {

void ucetniJednaStrana(CAoUcetniZapis& z, const QStringList& klic, qint32 castka)
{
    // Here the key texts are taken whole, without splitting at a tab. The writers call this before
    // they treat a negative amount, because it sets the accounts and the signed amount they then
    // overwrite.
    z.rozp_kapitola = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet);
    z.rozp_polozka = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet + 1);
    z.rozp_paragraf = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet + 2);
    z.rozp_podpoloz = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet + 3);
    z.rozp_zazpoloz = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet + 4);
    z.rozp_ucelzdroj = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet + 5);
    z.rozp_kompetent = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet + 6);
    z.rozp_akce = ucetniKlicText(klic, CBoUcetniDavka::kRozpocet + 7);
    z.divize = ucetniKlicText(klic, CBoUcetniDavka::kDivize2);
    z.prac_usek = z.divize;
    z.zdroj = ucetniKlicText(klic, CBoUcetniDavka::kZdroj);
    z.stredisko = ucetniKlicText(klic, CBoUcetniDavka::kZdroj + 1);
    z.cinnost = ucetniKlicText(klic, CBoUcetniDavka::kZdroj + 2);
    z.zakazka = ucetniKlicText(klic, CBoUcetniDavka::kZdroj + 3);
    ucetniNastavUcty(z, ucetniStrana(klic, CBoUcetniDavka::kMd),
                     ucetniStrana(klic, CBoUcetniDavka::kDal));
    z.castka_mddal = castka;
    z.castka_znamenko = castka;
}

// The debit (first) or credit (second) halves of the key's split texts.
void ucetniPulStrany(CAoUcetniZapis& z, const QStringList& klic, bool md)
{
    // A key text holds both sides joined by a tab: 10, tab, 20 gives 10 to the debit row and 20 to
    // the credit row. Without a tab the credit row's field is empty.
    const auto pul = [&](int cast) {
        const std::pair<QString, QString> p = CBoUcetniDavka::SplitKlicPart(klic, cast, u'\t');
        return md ? p.first : p.second;
    };
    z.rozp_kapitola = pul(CBoUcetniDavka::kRozpocet);
    z.rozp_polozka = pul(CBoUcetniDavka::kRozpocet + 1);
    z.rozp_paragraf = pul(CBoUcetniDavka::kRozpocet + 2);
    z.rozp_podpoloz = pul(CBoUcetniDavka::kRozpocet + 3);
    z.rozp_zazpoloz = pul(CBoUcetniDavka::kRozpocet + 4);
    z.rozp_ucelzdroj = pul(CBoUcetniDavka::kRozpocet + 5);
    z.rozp_kompetent = pul(CBoUcetniDavka::kRozpocet + 6);
    z.rozp_akce = pul(CBoUcetniDavka::kRozpocet + 7);
    z.divize = pul(CBoUcetniDavka::kDivize2);
    z.prac_usek = z.divize;
    z.zdroj = pul(CBoUcetniDavka::kZdroj);
    z.stredisko = pul(CBoUcetniDavka::kZdroj + 1);
    z.cinnost = pul(CBoUcetniDavka::kZdroj + 2);
    z.zakazka = pul(CBoUcetniDavka::kZdroj + 3);
    const UcetniStrana ucet = ucetniStrana(klic, md ? CBoUcetniDavka::kMd : CBoUcetniDavka::kDal);
    // A row of this kind has a single account, which fills the debit and the credit columns alike.
    ucetniNastavUcty(z, ucet, ucet);
}

} // namespace

void CBoUcetniDavka::zapsatPohybove(CAoUcetniZapis z, const QStringList& klic,
                                    const QStringList* texty, qint32 castka, bool osobniCislo,
                                    bool jmeno)
{
    const bool md = ucetniKlicText(klic, kStrana) == QLatin1String("M");
    ucetniOsoba(z, texty, osobniCislo, jmeno);
    ucetniJednaStrana(z, klic, castka);
    // With reversal on, the stored amount loses its sign and the posting key changes sides
    // instead: -500 on the debit side becomes 500 with the credit key, and -500 on the credit side
    // becomes 500 with the debit key. The signed column keeps -500.
    if (m_medium.IsZaporneObracene() != 0) {
        z.castka_mddal = std::abs(castka);
        z.uctovani_klic = (md == (castka >= 0)) ? m_medium.ucto_klicmd : m_medium.ucto_klicdal;
    } else {
        z.uctovani_klic = md ? m_medium.ucto_klicmd : m_medium.ucto_klicdal;
    }
    // The counter follows the side in the key, even when the posting key was reversed. The number
    // is taken before the account is looked up, so a row left out for want of an account still
    // uses one.
    cisluj(z, md);
    if ((md ? FindUcetMdKlic(klic) : FindUcetDalKlic(klic)) != nullptr)
        zapsat(z);
}

void CBoUcetniDavka::zapsatObratove(CAoUcetniZapis z, const QStringList& klic,
                                    const QStringList* texty, qint32 castka, bool osobniCislo,
                                    bool jmeno)
{
    const bool md = ucetniKlicText(klic, kStrana) == QLatin1String("M");
    ucetniOsoba(z, texty, osobniCislo, jmeno);
    ucetniJednaStrana(z, klic, castka);
    // A negative turnover is turned round by swapping the accounts: -500 with debit 521 and credit
    // 331 becomes 500 with debit 331 and credit 521. The signed column stays -500.
    if (m_medium.IsZaporneObracene() != 0 && castka < 0) {
        z.castka_mddal = -castka;
        ucetniNastavUcty(z, ucetniStrana(klic, kDal), ucetniStrana(klic, kMd));
    }
    cisluj(z, md);
    // The row names both accounts, so it is stored only when the chart knows both.
    if (FindUcetMdKlic(klic) != nullptr && FindUcetDalKlic(klic) != nullptr)
        zapsat(z);
}

void CBoUcetniDavka::zapsatPodvojne(CAoUcetniZapis z, const QStringList& klic,
                                    const QStringList* texty, qint32 castka, bool mdOsobniCislo,
                                    bool dalOsobniCislo, bool mdJmeno, bool dalJmeno,
                                    const QString& radekText)
{
    const auto [mdText, dalText] = SplitRadekTab(radekText);
    const bool obracene = m_medium.IsZaporneObracene() != 0 && castka < 0;
    z.castka_mddal = obracene ? -castka : castka;
    z.castka_znamenko = castka;
    // The lookups use the key, which reversal does not touch; each row is then stored or left out
    // by its own account.
    const bool mdNalezen = FindUcetMdKlic(klic) != nullptr;
    const bool dalNalezen = FindUcetDalKlic(klic) != nullptr;

    // The debit account's row; reversed, it is booked on the credit side's key and counter.
    // A field the second row does not set again keeps the first row's value.
    z.uctovani_klic = obracene ? m_medium.ucto_klicdal : m_medium.ucto_klicmd;
    ucetniPulStrany(z, klic, true);
    ucetniOsoba(z, texty, mdOsobniCislo, mdJmeno);
    z.radek_text = mdText;
    cisluj(z, !obracene);
    if (mdNalezen)
        zapsat(z);

    // The second row mirrors the first: for -500 the first takes the credit key and counter, this
    // one the debit key and counter, and both show 500.
    z.uctovani_klic = obracene ? m_medium.ucto_klicmd : m_medium.ucto_klicdal;
    ucetniPulStrany(z, klic, false);
    ucetniOsoba(z, texty, dalOsobniCislo, dalJmeno);
    // A text without a tab has no credit half, so the credit row repeats the debit text unless the
    // pair is reversed.
    z.radek_text = (dalText.isEmpty() && !obracene) ? mdText : dalText;
    cisluj(z, obracene);
    if (dalNalezen)
        zapsat(z);
}

void CBoUcetniDavka::zapsat(const CAoUcetniZapis& zapis)
{
    if (m_sestavy)
        CDBSestavyDavkaUcetni(*m_sestavy).WriteDavkaUcetni(zapis, m_medium, m_obdobi);
}

// To be called once: the sums stay in the map, and a second call would append the same rows again
// under new numbers. Only the first amount of an entry is written; the second is left to readers
// of GetUctovani.
void CBoUcetniDavka::Dokoncit()
{
    // The postings are numbered after the rows made during the run.
    for (const auto& [klic, castky] : m_uctovani)
        WriteZapis(nullptr, klic, castky.first, false, false, false, false, GetRadekText(klic));
}
