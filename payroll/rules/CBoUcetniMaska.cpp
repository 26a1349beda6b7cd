/*
 * Turns an account's text into its posting mask in two steps: the "+" tokens are replaced from one
 * ordered table, then an extra text chosen by the account's info bits is appended. Both parts draw
 * on the same set of line texts, and the data set is read only for organisation names and bank
 * symbols. The appended text is not expanded, so a "+" in it stays.
 */
#include "payroll/rules/CBoUcetniMaska.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoUcet.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"

#include <utility>

namespace {

// Plain tokens such as "+UTV" ask for part 0, the forms with (1) and (2) for parts 1 and 2.
QString maskaCast(const QString& text, int cast)
{
    return GetSubString(text, cast, u';');
}

QString maskaDvojcifre(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QString CBoUcetniMaska::RozvinMaskuSynt(const CAoUcet& ucet, const CAoUcetniTextyMasky& texty) const
{
    // The two parts are independent: an account text without "+" contributes nothing here, yet its
    // extra text is still returned.
    return RozvinMasku(ucet.ucet_synt, texty) + GetDoplnkovyText(ucet, true, texty);
}

QString CBoUcetniMaska::RozvinMaskuAnal(const CAoUcet& ucet, const CAoUcetniTextyMasky& texty) const
{
    return RozvinMasku(ucet.ucet_anal, texty) + GetDoplnkovyText(ucet, false, texty);
}

QString CBoUcetniMaska::RozvinMasku(const QString& ucetText, const CAoUcetniTextyMasky& texty) const
{
    const qsizetype plus = ucetText.indexOf(u'+');
    if (plus < 0)
        return {};
    // The "+" itself is kept, because every token in the table begins with it.
    QString maska = ucetText.mid(plus);

    // The first day of the period in use as "%m%Y", "%m%y" and "%m".
    QString mesRok;
    QString mesRok2;
    QString mes;
    // March 2024 gives "03", "032024" and "0324". A month outside 1 to 12 leaves all three empty,
    // so that the period tokens vanish from the mask instead of printing a false month.
    if (m_obdobi.mesic >= 1 && m_obdobi.mesic <= 12) {
        mes = maskaDvojcifre(m_obdobi.mesic);
        mesRok = mes + QString::number(m_obdobi.rok).rightJustified(4, u'0');
        mesRok2 = mes + maskaDvojcifre(m_obdobi.rok % 100);
    }

    // Longer tokens go before their prefixes.
    const std::pair<const char16_t*, QString> tokeny[] = {
        {u"+MMRRRR", mesRok},
        {u"+MMRR", mesRok2},
        {u"+MM", mes},
        {u"+PPV(2)", maskaCast(texty.pomer, 2)},
        {u"+P2", maskaCast(texty.pomer, 2)},
        {u"+PPV(1)", maskaCast(texty.pomer, 1)},
        {u"+P1", maskaCast(texty.pomer, 1)},
        {u"+UTV(2)", maskaCast(texty.utvar, 2)},
        {u"+U2", maskaCast(texty.utvar, 2)},
        {u"+UTV(1)", maskaCast(texty.utvar, 1)},
        {u"+U1", maskaCast(texty.utvar, 1)},
        {u"+UTV", maskaCast(texty.utvar, 0)},
        {u"+U0", maskaCast(texty.utvar, 0)},
        {u"+ZDR(2)", maskaCast(texty.pojistovna, 2)},
        {u"+R2", maskaCast(texty.pojistovna, 2)},
        {u"+ZDR(1)", maskaCast(texty.pojistovna, 1)},
        {u"+R1", maskaCast(texty.pojistovna, 1)},
        {u"+ZDR", maskaCast(texty.pojistovna, 0)},
        {u"+R0", maskaCast(texty.pojistovna, 0)},
        {u"+STR(2)", maskaCast(texty.stredisko, 2)},
        {u"+S2", maskaCast(texty.stredisko, 2)},
        {u"+STR(1)", maskaCast(texty.stredisko, 1)},
        {u"+S1", maskaCast(texty.stredisko, 1)},
        {u"+STR", maskaCast(texty.stredisko, 0)},
        {u"+S0", maskaCast(texty.stredisko, 0)},
        {u"+CIN(2)", maskaCast(texty.cinnost, 2)},
        {u"+C2", maskaCast(texty.cinnost, 2)},
        {u"+CIN(1)", maskaCast(texty.cinnost, 1)},
        {u"+C1", maskaCast(texty.cinnost, 1)},
        {u"+CIN", maskaCast(texty.cinnost, 0)},
        {u"+C0", maskaCast(texty.cinnost, 0)},
        {u"+ZAK(2)", maskaCast(texty.zakazka, 2)},
        {u"+Z2", maskaCast(texty.zakazka, 2)},
        {u"+ZAK(1)", maskaCast(texty.zakazka, 1)},
        {u"+Z1", maskaCast(texty.zakazka, 1)},
        {u"+ZAK", maskaCast(texty.zakazka, 0)},
        {u"+Z0", maskaCast(texty.zakazka, 0)},
        {u"+FCE", texty.funkce},
        {u"+", QString()},
    };
    // Each pass works on the result of the one before, so the table order counts. The closing "+"
    // entry strips the signs that are left but keeps the letters behind them: in March "501+MM+X"
    // becomes "03X". Matching is case-sensitive.
    for (const auto& [token, nahrada] : tokeny)
        maska.replace(QString::fromUtf16(token), nahrada);
    return maska;
}

QString CBoUcetniMaska::GetDoplnkovyText(const CAoUcet& ucet, bool syntetika,
                                         const CAoUcetniTextyMasky& texty) const
{
    // Stays null when the mode has no organisation or record to work with; the choice is then 0
    // and no extra text results.
    const quint8* info = nullptr;
    qint32 org = 0;
    qint32 bspoj = 0;
    switch (ucet.GetRezimTextu()) {
    // Modes 1 and 2 read the same info byte and differ only in the organisation they use.
    case 1:
        if (texty.org1 > 0) {
            info = &ucet.ucet_inf1;
            org = texty.org1;
        }
        break;
    case 2:
        if (texty.org2 > 0) {
            info = &ucet.ucet_inf1;
            org = texty.org2;
        }
        break;
    case 3:
        if (texty.zaznam) {
            // The record's kind picks the info byte and also decides what its id means: an
            // organisation for kinds 4 and 5, a bank connection for kind 3. Other kinds leave both
            // ids at 0.
            info = ucet.GetInfoProDruh(texty.zaznam->druh);
            if (texty.zaznam->druh == 4 || texty.zaznam->druh == 5)
                org = texty.zaznam->id;
            else if (texty.zaznam->druh == 3)
                bspoj = texty.zaznam->id;
        }
        break;
    default:
        break;
    }
    // One byte carries both choices: 0x35 gives 3 for the synthetic text and 5 for the analytic
    // one. Bits 3 and 7 are ignored.
    const int vyber = info ? (syntetika ? (*info >> 4) & 0x07 : *info & 0x07) : 0;

    switch (vyber) {
    case 1:
        return syntetika ? ucet.ucet_syn1 : ucet.ucet_ana1;
    case 2:
        // Only the first line of the record's text is used.
        return texty.zaznam ? GetSubString(texty.zaznam->text, 0, u'\n') : QString();
    case 3: {
        const CAoOrganAdresa* organizace = m_data ? m_data->FindOrganAdresa(org) : nullptr;
        return organizace ? organizace->organizace.GetNazev() : QString();
    }
    case 4:
    case 5:
    case 6: {
        if (!m_data)
            return {};
        CAoBankSpojeni spojeni;
        // The connection named by the record is loaded second into the same object, so it has the
        // last word over the one found through the organisation.
        m_data->LoadBankSpojOrg(m_firma, org, &spojeni);
        if (bspoj != 0)
            m_data->LoadBankSpoj(m_firma, bspoj, &spojeni);
        // Choices 4, 5 and 6 share the loading and differ only in the symbol returned.
        return vyber == 4 ? spojeni.varsymb : vyber == 5 ? spojeni.konsymb : spojeni.specsymb;
    }
    case 7:
        return texty.text;
    default:
        return {};
    }
}
