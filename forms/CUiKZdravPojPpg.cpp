/*
 * Finds the insurer caption by its control id on each call and sets its font or text; a page
 * without that label is left alone.
 */
#include "forms/CUiKZdravPojPpg.h"

#include "ui/DlgItem.h"

#include <QFont>
#include <QLabel>

CUiKZdravPojPpg::CUiKZdravPojPpg(int templateId, CBoMzdyStroj* stroj,
                                 QList<CUiXKontrolaPpg*>* pages, const CBoFormKontext& kontext)
    : CUiKHromadnePpg(templateId, pages, kontext), m_stroj(stroj)
{
}

// The flag is stored even when the label is missing. The font starts from the page's own, so false
// gives the plain look back.
void CUiKZdravPojPpg::SetCaptionFont(bool tucny)
{
    m_bTucny = tucny;
    auto* popisek = qobject_cast<QLabel*>(GetDlgItem(this, kIdPopisek));
    if (!popisek)
        return;
    QFont pismo = font();
    if (tucny) {
        pismo.setFamily(QStringLiteral("DejaVu Sans"));
        pismo.setPointSize(12);
        pismo.setBold(true);
    }
    popisek->setFont(pismo);
}

void CUiKZdravPojPpg::SetPopisek(const QString& text)
{
    if (auto* popisek = qobject_cast<QLabel*>(GetDlgItem(this, kIdPopisek)))
        popisek->setText(text);
}

QString CUiKZdravPojPpg::GetPopisek() const
{
    const auto* popisek = qobject_cast<const QLabel*>(GetDlgItem(this, kIdPopisek));
    return popisek ? popisek->text() : QString();
}
