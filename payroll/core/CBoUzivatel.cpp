/*
 * Holds the values of the user at work and, around them, his report selections, language tables
 * and numbered note lines. A login or reset replaces the values and marks the selections, which
 * are read again at the next LoadNastaveni. Note lines are edited by rebuilding the whole note,
 * which storePoznamka then puts into memory and saves in one step. The free functions at the end
 * split line numbers off and join names.
 */
#include "payroll/core/CBoUzivatel.h"

#include "payroll/core/StavTabulky.h"
#include "platform/StringTable.h"

#include <QStringList>

namespace {

// The note's lines without their line breaks; a last part without a line break counts as a
// line when it is not empty.
QStringList radky(const QString& poznamka)
{
    QStringList result = poznamka.split(QLatin1Char('\n'));
    // A closing line break makes split add an empty part: "a\nb\n" gives "a", "b" and "". Only
    // that last part goes; empty lines in between stay.
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// A note that is not empty but has no line break is not in the line form: it is dropped
// before a line is written.
QString radkovaPoznamka(const QString& poznamka)
{
    return poznamka.contains(QLatin1Char('\n')) ? poznamka : QString();
}

} // namespace

CBoUzivatel::CBoUzivatel(const CBoCasovyStav& stav) : m_stav(&stav) {}

CBoUzivatel::CBoUzivatel() = default;

CBoUzivatel::~CBoUzivatel() = default;

void CBoUzivatel::SetUzivatel(const CBoUzivatelHodnoty& hodnoty)
{
    m_hodnoty = hodnoty;
    m_zmeneno = 1;
    // A new user's indicators (their sources and first month) are prepared once.
    if (m_ukazateleZmeneno) {
        m_ukazateleZmeneno = 0;
        // The flag is already cleared here, so with id 0 nothing is prepared until
        // SetUkazateleZmeneno sets it again.
        if (GetSestavyId() != 0)
            InitUkazatele();
    }
}

void CBoUzivatel::InitUkazatele()
{
    // The callback is empty until SetUkazatele has been called, and calling an empty std::function
    // would throw.
    if (m_pripravitUkazatele)
        m_pripravitUkazatele();
}

void CBoUzivatel::ClearUkazatele()
{
    if (m_uvolnitUkazatele)
        m_uvolnitUkazatele();
}

QString CBoUzivatel::GetCeleJmeno() const
{
    if (!m_hodnoty.uplne_jmeno.trimmed().isEmpty())
        return m_hodnoty.uplne_jmeno.trimmed();
    return SpojitJmeno(m_hodnoty.pjmeno, m_hodnoty.prijmeni);
}

void CBoUzivatel::SetJmeno(const QString& jmeno, const QString& prijmeni)
{
    m_hodnoty.pjmeno = jmeno.trimmed();
    m_hodnoty.prijmeni = prijmeni.trimmed();
    m_hodnoty.uplne_jmeno = SpojitJmeno(jmeno, prijmeni);
}

// The report id falls to 0 as well, so GetSestavyId answers the given user id. With the rights
// byte at 0, IsNeomezeny is false until new rights are set.
void CBoUzivatel::ResetProLogin(qint32 uzivatel)
{
    m_hodnoty = CBoUzivatelHodnoty();
    m_hodnoty.uuzivatel_id = uzivatel;
    m_zmeneno = 1;
}

void CBoUzivatel::LoadNastaveni(int vynutit)
{
    if (!m_zmeneno && vynutit != -1)
        return;
    StavTabulky::LoadSestavyVyberVse(m_stav, GetSestavyId(), m_nastaveni, m_nastaveni2);
    m_zmeneno = 0;
}

void CBoUzivatel::LoadNastaveniKodu(quint16 kodLst)
{
    StavTabulky::LoadSestavyVyber(m_stav, GetId(), kodLst, m_nastaveni, m_nastaveni2);
}

const CAoSestParam* CBoUzivatel::FindNastaveni(quint16 kodLst) const
{
    const auto it = m_nastaveni.find(kodLst);
    return it == m_nastaveni.end() ? nullptr : &it->second;
}

const CAoSestParam* CBoUzivatel::FindNastaveni2(quint16 kodLst) const
{
    const auto it = m_nastaveni2.find(kodLst);
    return it == m_nastaveni2.end() ? nullptr : &it->second;
}

void CBoUzivatel::LoadJazyk()
{
    // Dropped first, so that each early way out below leaves no tables of the previous language.
    FreeJazyk();
    const platform::StringTables& tabulky = platform::StringTables::compiled();
    platform::Language jazyk;
    switch (m_hodnoty.jazyk) {
    case 2:
        jazyk = platform::Language::English;
        break;
    case 3:
        jazyk = platform::Language::German;
        break;
    default:
        return;
    }
    // A language whose table is missing leaves the program's own texts in use.
    if (tabulky.table(jazyk).size() > 0)
        m_jazykModul = &tabulky;
}

// Bit 0x04 decides alone. Otherwise 0x40 makes 0x02 the deciding bit and the rest are ignored:
// 0x42 is unrestricted, 0x41 is not. Without both, one of 0x01, 0x08, 0x10 or 0x20 is enough,
// while 0x02 by itself is not.
bool CBoUzivatel::IsNeomezeny() const
{
    const quint8 prava = m_hodnoty.uzivfunkce;
    if (prava & 0x04)
        return true;
    if (prava & 0x40)
        return (prava & 0x02) != 0;
    return (prava & (0x01 | 0x08 | 0x20 | 0x10)) != 0;
}

QString CBoUzivatel::GetPrvniRadek() const
{
    const QString& poznamka = m_hodnoty.poznamka;
    const qsizetype konec = poznamka.indexOf(QLatin1Char('\n'));
    return konec < 0 ? QString() : poznamka.left(konec);
}

QString CBoUzivatel::GetRadek(int cislo) const
{
    for (const QString& radek : radky(m_hodnoty.poznamka)) {
        if (GetCisloRadku(radek) == cislo)
            return radek;
    }
    return QString();
}

void CBoUzivatel::SetPrvniRadek(const QString& text)
{
    const QString stara = radkovaPoznamka(m_hodnoty.poznamka);
    const qsizetype konec = stara.indexOf(QLatin1Char('\n'));
    storePoznamka(text + QLatin1Char('\n') + (konec < 0 ? QString() : stara.mid(konec + 1)));
}

// The first line with the same number is replaced in its place and further ones with that number
// are dropped. With "5 a\n7 b\n5 c\n", the text "5 x" gives "5 x\n7 b\n". The text must not
// contain a line break, or it would be read back as several lines.
void CBoUzivatel::SetRadek(const QString& text)
{
    const int cislo = GetCisloRadku(text);
    QString nova;
    bool nahrazeno = false;
    for (const QString& radek : radky(radkovaPoznamka(m_hodnoty.poznamka))) {
        if (GetCisloRadku(radek) != cislo) {
            nova += radek + QLatin1Char('\n');
        } else if (!nahrazeno) {
            nova += text + QLatin1Char('\n');
            nahrazeno = true;
        }
    }
    if (!nahrazeno)
        nova += text + QLatin1Char('\n');
    storePoznamka(nova);
}

void CBoUzivatel::storePoznamka(const QString& poznamka)
{
    m_hodnoty.poznamka = poznamka;
    StavTabulky::SaveUzivatelPoznamka(m_stav, GetId(), poznamka);
}

void AppendSlovo(QString& text, const QString& slovo)
{
    text += slovo + QLatin1Char(' ');
}

// Only the leading sign and digits of the first word count: "12ab x" gives 12 and "-3 x" gives -3.
// A line that starts with a blank, a lone sign or a number too large for int gives 0.
int GetCisloRadku(const QString& radek)
{
    const QString slovo = radek.section(QLatin1Char(' '), 0, 0);
    qsizetype i = 0;
    if (i < slovo.size() && (slovo[i] == QLatin1Char('-') || slovo[i] == QLatin1Char('+')))
        ++i;
    while (i < slovo.size() && slovo[i] >= QLatin1Char('0') && slovo[i] <= QLatin1Char('9'))
        ++i;
    bool ok = false;
    const int cislo = slovo.left(i).toInt(&ok);
    return ok ? cislo : 0;
}

QString SpojitJmeno(const QString& jmeno, const QString& prijmeni)
{
    const QString j = jmeno.trimmed();
    const QString p = prijmeni.trimmed();
    // With one part empty the plain sum is the other part, without a stray blank.
    if (j.isEmpty() || p.isEmpty())
        return j + p;
    return j + QLatin1Char(' ') + p;
}
