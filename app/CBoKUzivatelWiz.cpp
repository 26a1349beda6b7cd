/*
 * Edits one program user of the firm: reads the row, splits its rights byte into single flags,
 * joins them again and writes the user through CBoZulSprava. Init has to supply the data and the
 * period state first; without them loading, validating and saving are refused. m_uzivatel steers
 * the saving: 0 creates a user, any other value changes the one with that id. Save does not repeat
 * the checks of name, role and matching passwords, so Validate must have passed before it. The
 * static text methods work from a rights byte alone.
 */
#include "app/CBoKUzivatelWiz.h"

#include "app/CBoZulSprava.h"
#include "common/Language.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaZpravy.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

constexpr int kUzivatelIdJazyk = 1004;
// The bits the form edits, equal to all bits of kPrava together; only 0x80 lies outside and is
// carried through unchanged in m_ostatni.
constexpr quint8 kUzivatelPravaFormulare = 0x7F;
constexpr int kTextJenVlastni = 48460;
constexpr int kTextVsechny = 48461;

} // namespace

// A row's position is its index in m_bity, so reordering rows changes what each flag means. A bit
// added here must also be in kUzivatelPravaFormulare; otherwise m_ostatni would keep it too and
// unticking could not remove it.
const CBoKUzivatelWiz::Pravo CBoKUzivatelWiz::kPrava[7] = {
    {0x04, 6194, u"Vedoucí"},
    {0x02, 6195, u"Účetní"},
    {0x01, 6196, u"Personální"},
    {0x08, 6197, u"Prohlížení"},
    {0x10, 0, u"Omezené prohlížení"},
    {0x20, 6198, u"Referent ZP"},
    {0x40, kTextJenVlastni, u"Jen vlastní útvary"},
};

QString CBoKUzivatelWiz::UtvaryVolbaText(quint8 prava)
{
    // The bit frees a clerk of own units and keeps every other role to the units that name
    // it: the box says what it does for the role ticked.
    const bool ucetni = (prava & 0x02) != 0;
    QString text = QString::fromUtf16(ucetni ? u"Všechny útvary" : u"Jen vlastní útvary");
    LoadStringJazyk(text, ucetni ? kTextVsechny : kTextJenVlastni, 1);
    return text;
}

// 0x3B is every role but the head, without the unit bit 0x40. So 0x02 gives true, 0x06 gives false
// because of the head, and 0x40 alone gives false for want of a role.
bool CBoKUzivatelWiz::IsUtvaryVolba(quint8 prava)
{
    // The head works on every unit whatever the bit; without a role it keeps nobody.
    return !(prava & 0x04) && (prava & 0x3B);
}

CBoKUzivatelWiz::CBoKUzivatelWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKUzivatelWiz::SetDefaults();
}

void CBoKUzivatelWiz::Init(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav,
                           CBoLoginZpravy* zpravy)
{
    m_pData = &data;
    m_pStav = &stav;
    m_pZpravy = zpravy;
}

void CBoKUzivatelWiz::SetDefaults()
{
    m_uzivatel = 0;
    m_jmeno.clear();
    m_uplneJmeno.clear();
    m_telefon.clear();
    m_jazyk = 1;
    m_heslo.clear();
    m_overeni.clear();
    SetPrava(0);
}

quint8 CBoKUzivatelWiz::GetPrava() const
{
    quint8 prava = m_ostatni;
    for (size_t i = 0; i < std::size(kPrava); ++i)
        if (m_bity[i])
            prava |= kPrava[i].bit;
    return prava;
}

// Splits the byte so that GetPrava can rebuild it without loss. 0x82 sets the flag of 0x02 and
// leaves 0x80 in m_ostatni; unticking that flag later yields 0x80, not 0.
void CBoKUzivatelWiz::SetPrava(quint8 prava)
{
    for (size_t i = 0; i < std::size(kPrava); ++i)
        m_bity[i] = (prava & kPrava[i].bit) ? 1 : 0;
    m_ostatni = prava & ~kUzivatelPravaFormulare;
}

void CBoKUzivatelWiz::SetNovy(quint8 prava)
{
    SetDefaults();
    SetPrava(prava);
}

bool CBoKUzivatelWiz::LoadUzivatel(qint32 uzivatel)
{
    // Resetting first leaves the id at 0 when the user is not found, and the password fields
    // empty, which Save takes as "no new password".
    SetDefaults();
    if (!m_pData || !m_pStav)
        return false;
    CDaoUzivatel rs(&m_pData->GetDatabase());
    bool nalezen = false;
    try {
        CDaoRowMapper(*m_pData).Load(rs,
                                     CDaoRowValues()
                                         .Long(QStringLiteral("[firma_id]"), m_pStav->GetFirma())
                                         .Long(QStringLiteral("[uuzivatel_id]"), uzivatel),
                                     {}, [&] {
                                         // The fields are copied inside the callback, which also
                                         // marks that a row was there at all; Load's own result is
                                         // not looked at.
                                         nalezen = true;
                                         m_jmeno = rs.m_uzivjmeno;
                                         m_uplneJmeno = rs.m_uplne_jmeno;
                                         m_telefon = rs.m_telefon;
                                         // A stored language of 0 is shown as 1, the same as for a
                                         // new user.
                                         m_jazyk = rs.m_jazyk ? rs.m_jazyk : 1;
                                         SetPrava(rs.m_uzivfunkce);
                                     });
    } catch (const CDaoException&) {
        nalezen = false;
    }
    // The id is set last and only for a row read without an error, so a failed load cannot pass
    // for an existing user.
    if (nalezen)
        m_uzivatel = uzivatel;
    return nalezen;
}

// Names one role even when several bits are set; the order of the tests is the precedence. 0x18
// gives the restricted viewing with [X], because 0x10 is tested before 0x08.
QString CBoKUzivatelWiz::FunkceText(quint8 prava)
{
    const auto text = [](int id, const char16_t* vychozi) {
        QString t = QString::fromUtf16(vychozi);
        if (id)
            LoadStringJazyk(t, id, 1);
        return t;
    };
    QString funkce;
    if (prava & 0x04)
        funkce = text(6194, u"Vedoucí");
    else if (prava & 0x02)
        funkce = text(6195, u"Účetní");
    else if (prava & 0x01)
        funkce = text(6196, u"Personální");
    else if (prava & 0x10)
        funkce = text(6197, u"Prohlížení") + QStringLiteral("[X]");
    else if (prava & 0x08)
        funkce = text(6197, u"Prohlížení");
    else if (prava & 0x20)
        funkce = text(6198, u"Referent ZP");
    // 0x39 covers the roles other than head and clerk. 0x48 therefore gets [A] after the viewing
    // role, while 0x42, a clerk with the unit bit, does not.
    if ((prava & 0x40) && (prava & 0x39))
        funkce += QStringLiteral("[A]");
    return funkce;
}

QString CBoKUzivatelWiz::UtvaryText(quint8 prava)
{
    // Without a role the unit bit alone says nothing, so 0x40 gives an empty text.
    if ((prava & kUzivatelPravaFormulare & ~0x40) == 0)
        return {};
    const QString vsechny = QStringLiteral("Pracovníci všech útvarů.");
    if (prava & 0x04)
        return vsechny;
    // The bit works in opposite directions. A clerk is limited to own units without it (0x02) and
    // sees all with it (0x42); a personnel user sees all without it (0x01) and only the units
    // naming him with it (0x41).
    const bool obracene = (prava & 0x40) != 0;
    const auto jen = [](const QString& role) {
        return QStringLiteral("Jen pracovníci útvarů, u nichž je uživatel uveden jako „%1“.")
            .arg(role);
    };
    if (prava & 0x02)
        return obracene ? vsechny : jen(QStringLiteral("Účetní"));
    if (!obracene)
        return vsechny;
    // The first role of the employee selection's order names the unit's column.
    const struct
    {
        quint8 bit;
        const char16_t* sloupec;
    } role[] = {{0x01, u"Personální"},
                {0x08, u"Prohlížení"},
                {0x20, u"Referent ZP"},
                {0x10, u"Omez. přístup"}};
    // This order differs from the one in FunkceText: for 0x58 the viewing column (0x08) is named
    // here, while the role text there shows the restricted viewing (0x10).
    for (const auto& r : role)
        if (prava & r.bit)
            return jen(QString::fromUtf16(r.sloupec));
    return vsechny;
}

int CBoKUzivatelWiz::chyba(const QString& text)
{
    if (IKontrolaZpravy* zpravy = GetZpravy())
        zpravy->ShowChyba(kKodBezZpravy, text);
    return kKodBezZpravy;
}

int CBoKUzivatelWiz::Validate(int)
{
    if (!m_pData || !m_pStav)
        return kKodBezZpravy;
    if (CBoZulSprava(*m_pData, *m_pStav).GetPristup() != CBoZulSprava::kPristupPlny)
        return chyba(QStringLiteral("Uživatele programu může zakládat a měnit jen vedoucí."));
    if (m_jmeno.trimmed().isEmpty())
        return chyba(QStringLiteral("Jméno uživatele je nutné zadat."));
    // Outer spaces are refused, not cut off, because Save stores the name exactly as typed.
    if (m_jmeno != m_jmeno.trimmed())
        return chyba(QStringLiteral("Jméno uživatele nesmí začínat ani končit mezerou."));
    QString ulozene;
    const qint32 jiny = m_pData->FindUzivatelLogin(m_pStav->GetFirma(), m_jmeno, ulozene);
    // Finding the name under the user's own id is no clash; otherwise no user could be saved
    // without a rename. For a new user m_uzivatel is 0, so any hit is a duplicate.
    if (jiny != 0 && jiny != m_uzivatel)
        return chyba(QStringLiteral("Uživatel se jménem %1 již existuje.").arg(m_jmeno));
    if ((GetPrava() & kUzivatelPravaFormulare & ~0x40) == 0)
        return chyba(QStringLiteral("Zvolte funkci uživatele."));
    // Unlike the refusals above, this one returns its own code and shows no text here.
    if (m_heslo != m_overeni)
        return 15440;
    return 0;
}

int CBoKUzivatelWiz::Save(int)
{
    if (!m_pData || !m_pStav)
        return kKodBezZpravy;
    CBoZulSprava sprava(*m_pData, *m_pStav, m_pZpravy);
    CDaoZulpasDataPrihlaseni::NovyUzivatel udaje;
    udaje.firma = m_pStav->GetFirma();
    udaje.jmeno = m_jmeno;
    udaje.uplneJmeno = m_uplneJmeno;
    udaje.telefon = m_telefon;
    udaje.jazyk = m_jazyk;
    udaje.funkce = GetPrava();
    int vysledek = CBoZulSprava::kPristupPlny;
    if (m_uzivatel == 0) {
        qint32 id = 0;
        vysledek = sprava.NovyUzivatel(udaje, id);
        if (vysledek == CBoZulSprava::kPristupPlny && id == 0)
            return kKodBezZpravy; // the database error was shown
        // The new id is kept before the password is set, so if that step is refused, the next Save
        // changes this user instead of creating a second one.
        m_uzivatel = id;
    } else {
        vysledek = sprava.UlozitUzivatele(m_uzivatel, udaje);
    }
    // The password needs an existing user, hence the second step. An empty field leaves the stored
    // password alone.
    if (vysledek == CBoZulSprava::kPristupPlny && !m_heslo.isEmpty())
        vysledek = sprava.NastavitHeslo(m_uzivatel, m_heslo);
    if (vysledek != CBoZulSprava::kPristupPlny)
        return chyba(QStringLiteral("Uživatele programu může zakládat a měnit jen vedoucí."));
    // The typed passwords are dropped only after success; a refused save keeps them in the form.
    m_heslo.clear();
    m_overeni.clear();
    SetModified(false);
    return 0;
}

int CBoKUzivatelWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (controlId != kUzivatelIdJazyk || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (prvek && prvek->m_polozky.isEmpty()) {
        for (int jazyk = 1; jazyk <= 3; ++jazyk) {
            QString text;
            // The languages 1 to 3 take the texts 5168 to 5170, and the number itself is the value
            // kept in m_jazyk.
            LoadStringJazyk(text, 5167 + jazyk, 1);
            prvek->m_polozky.append(text);
            prvek->m_data.append(jazyk);
        }
    }
    return 1;
}
