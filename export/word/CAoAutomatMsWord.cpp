#include "export/word/CAoAutomatMsWord.h"

#include "common/CAoAutomatPrac.h"
#include "common/CAoSestParam.h"
#include "common/TextUtils.h"
#include "export/word/CAoDocx.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kWordOtazkaPrepsat = 10301;
constexpr int kWordNeniDocx = 7761;
constexpr int kWordNelzeCist = 7762;
constexpr int kWordNelzeUlozit = 7765;

} // namespace

CAoAutomatMsWord::CAoAutomatMsWord(OtazkaPrepsat otazka) : m_otazka(std::move(otazka)) {}

QString CAoAutomatMsWord::GetCestaDokumentu(const QString& sablona, const QString& slozka,
                                            const QString& jmeno)
{
    const QFileInfo info(sablona);
    const QString pripona = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return slozka + QDir::separator() + CleanExportName(info.completeBaseName(), jmeno, pripona);
}

bool CAoAutomatMsWord::OpenDoc(const QString& cesta, CAoDocx& dokument, QString& chyba)
{
    // A binary document of the older format is not read: the clerk is told to save the
    // template as .docx.
    if (!CAoDocx::IsDocx(cesta)) {
        chyba = platform::formatPrintf(platform::tr(kWordNeniDocx), {cesta});
        return false;
    }
    QString duvod;
    if (!dokument.Load(cesta, duvod)) {
        chyba = platform::formatPrintf(platform::tr(kWordNelzeCist), {cesta, duvod});
        return false;
    }
    return true;
}

int CAoAutomatMsWord::CreateDocument(const CAoSestParam* definice, const CAoAutomatPrac* prac,
                                     QString& cesta)
{
    const QString sablona = GetSubString(definice->lst_param, 0, u'\n');
    const QString slozka = GetSubString(definice->lst_param, 1, u'\n');
    cesta = GetCestaDokumentu(sablona, slozka, prac->GetText(CAoAutomatPrac::ZulpracUJmeno));
    if (QFileInfo::exists(cesta) &&
        (!m_otazka || !m_otazka(platform::formatPrintf(platform::tr(kWordOtazkaPrepsat), {cesta}))))
        return 0;
    // The template is read whole and the document written whole: a failure leaves no
    // half-filled copy, and an existing document stays until the new one is complete.
    CAoDocx dokument;
    QString chyba;
    if (!OpenDoc(sablona, dokument, chyba)) {
        m_strError += QStringLiteral("m_app.OpenDoc\n") + chyba;
        return 0;
    }
    dokument.SetVlastnosti([prac](const QString& nazev) { return prac->GetTextProNazev(nazev); });
    dokument.SetAktualizovatPole();
    QDir().mkpath(slozka);
    if (!dokument.Save(cesta, chyba)) {
        m_strError += QStringLiteral("doc.Save\n") +
                      platform::formatPrintf(platform::tr(kWordNelzeUlozit), {cesta, chyba});
        return 0;
    }
    return 1;
}
