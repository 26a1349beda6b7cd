#include "db/CDaoZapisRadku.h"

#include <QStringView>
#include <memory>
#include <mutex>
#include <utility>

namespace {

bool jeSloupecPracovnika(const QString& sloupec)
{
    return sloupec.compare(QLatin1String("pracovnik_id"), Qt::CaseInsensitive) == 0 ||
           sloupec.compare(QLatin1String("ppracovnik_id"), Qt::CaseInsensitive) == 0;
}

} // namespace

// [i] the text of i + 2 rows, made at its first use.
struct CDaoZapisRadku::TextyRadku
{
    std::mutex zamek;
    std::vector<QString> texty;
};

CDaoZapisRadku::CDaoZapisRadku(Druh druh, QString tabulka, QStringList sloupce, QStringList klic,
                               QStringList porovnane)
    : CDaoZapisRadku(druh, std::move(tabulka), std::move(sloupce), std::move(klic),
                     std::move(porovnane), QStringList())
{
}

CDaoZapisRadku::CDaoZapisRadku(Druh druh, QString tabulka, QStringList sloupce, QStringList klic,
                               QStringList porovnane, const QStringList& doplnky)
    : m_druh(druh), m_tabulka(std::move(tabulka)), m_sloupce(std::move(sloupce)),
      m_klic(std::move(klic)), m_porovnane(std::move(porovnane)),
      m_textyRadku(std::make_shared<TextyRadku>())
{
    // The bound values come in the statement's order: an insert's columns; an update's set
    // columns, then the key (the compared columns after it); a delete's key.
    const bool vlozeni = m_druh == Druh::Insert;
    const QStringList& vazane = vlozeni ? m_sloupce : m_klic;
    const qsizetype prvniKlice = m_druh == Druh::Delete ? 0 : m_sloupce.size();
    for (qsizetype i = 0; i < vazane.size(); ++i) {
        if (!jeSloupecPracovnika(vazane[i]))
            continue;
        SloupecPracovnika& pracovnika = m_sloupcePracovnika.emplace_back();
        pracovnika.nazev = vazane[i].toLower().toStdString();
        pracovnika.hodnoty.push_back(vlozeni ? i : prvniKlice + i);
        if (vlozeni || m_druh == Druh::Delete)
            continue;
        for (qsizetype j = 0; j < m_sloupce.size(); ++j)
            if (m_sloupce[j].compare(vazane[i], Qt::CaseInsensitive) == 0)
                pracovnika.hodnoty.push_back(j);
    }
    if (m_druh == Druh::Insert) {
        QStringList otazniky;
        for (qsizetype i = 0; i < m_sloupce.size(); ++i)
            otazniky.append(QStringLiteral("?"));
        m_pripravenyText = QStringLiteral("INSERT INTO ") + m_tabulka + QStringLiteral(" (") +
                           m_sloupce.join(u',') + QStringLiteral(") VALUES (") +
                           otazniky.join(u',') + u')';
        return;
    }
    QStringList podminky;
    for (const QString& sloupec : m_klic)
        podminky.append(sloupec + QStringLiteral("=?"));
    // SQLite keeps an empty text apart from NULL, so the empty value of the column's type
    // stands in for NULL and one text serves the empty values and the others alike.
    for (const QString& sloupec : m_porovnane)
        podminky.append(QStringLiteral("COALESCE(") + sloupec + QStringLiteral(",?)=?"));
    podminky += doplnky;
    const QString where = QStringLiteral(" WHERE ") + podminky.join(QStringLiteral(" AND "));
    if (m_druh == Druh::Delete) {
        m_pripravenyText = QStringLiteral("DELETE FROM ") + m_tabulka + where;
        return;
    }
    QStringList prirazeni;
    for (const QString& sloupec : m_sloupce)
        prirazeni.append(sloupec + QStringLiteral("=?"));
    m_pripravenyText = QStringLiteral("UPDATE ") + m_tabulka + QStringLiteral(" SET ") +
                       prirazeni.join(u',') + where;
}

QString CDaoZapisRadku::GetPripravenyTextRadku(qsizetype radku) const
{
    if (radku < 2 || !m_textyRadku)
        return m_pripravenyText;
    const std::lock_guard zamek(m_textyRadku->zamek);
    std::vector<QString>& texty = m_textyRadku->texty;
    if (texty.size() < std::size_t(radku - 1))
        texty.resize(std::size_t(radku - 1));
    QString& text = texty[std::size_t(radku - 2)];
    if (text.isEmpty()) {
        // The single row's values as they stand at the end of its text, "(?,...,?)".
        const qsizetype zavorka = m_pripravenyText.lastIndexOf(u'(');
        const QStringView radek = QStringView(m_pripravenyText).sliced(zavorka);
        text.reserve(m_pripravenyText.size() + (radek.size() + 1) * (radku - 1));
        text += m_pripravenyText;
        for (qsizetype i = 1; i < radku; ++i) {
            text += u',';
            text += radek;
        }
    }
    return text;
}
