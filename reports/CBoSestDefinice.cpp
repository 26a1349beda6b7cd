/*
 * Collects the pages of a report and passes drawing calls on to the page being built. Adding a
 * page makes it the current one and hands it the carried title of the page that was current;
 * removing the last page makes its predecessor current. Before the first page exists, and after
 * the last one is removed, the drawing calls do nothing.
 */
#include "reports/CBoSestDefinice.h"

void CBoSestDefinice::AddStrana(int portrait, int pageNumber, const CAoSestStrana::Klic& firstKey,
                                const CAoSestStrana::Klic& secondKey, int variant,
                                const QString& secondTitle, const QString& firstTitle)
{
    // With two pages held, number 0 gives the new page 3. Another number is taken as it is and
    // doesn't affect later automatic numbers, which come from the count of pages.
    const int cislo = pageNumber == 0 ? static_cast<int>(m_strany.size()) + 1 : pageNumber;
    // Must be read before m_aktualni moves on to the new page.
    const QString prenaseny = m_aktualni ? m_aktualni->m_prenasenyTitul : QString();
    m_strany.emplace_back(firstTitle, secondTitle, cislo, portrait, firstKey, secondKey, variant);
    m_aktualni = &m_strany.back();
    m_aktualni->m_prenasenyTitul = prenaseny;
}

void CBoSestDefinice::AppendStrana(const CAoSestStrana& page)
{
    const QString prenaseny = m_aktualni ? m_aktualni->m_prenasenyTitul : QString();
    m_strany.push_back(page);
    m_aktualni = &m_strany.back();
    // Replaces the title the copied page brought along, with an empty one if there was no current
    // page.
    m_aktualni->m_prenasenyTitul = prenaseny;
}

void CBoSestDefinice::RemoveLastStrana()
{
    if (m_strany.empty())
        return;
    m_strany.pop_back();
    // pop_back destroys the page m_aktualni points to, so the pointer has to move before the next
    // drawing call.
    m_aktualni = m_strany.empty() ? nullptr : &m_strany.back();
}

void CBoSestDefinice::AddPrvek(int kind, const QString& text, int x, int y, int a, int b)
{
    if (m_aktualni)
        m_aktualni->AddPrvek(kind, text, x, y, a, b);
}

void CBoSestDefinice::SetFont(int flags)
{
    if (m_aktualni)
        m_aktualni->SetFont(flags);
}

void CBoSestDefinice::TextLeft(int x, int y, const QString& text)
{
    if (m_aktualni)
        m_aktualni->TextLeft(x, y, text);
}

void CBoSestDefinice::TextLeftIn(int x, int y, const QString& text, int a, int b)
{
    if (m_aktualni)
        m_aktualni->TextLeft(x, y, text, a, b);
}

void CBoSestDefinice::TextLeftRes(int x, int y, int id)
{
    if (m_aktualni)
        m_aktualni->TextLeftRes(x, y, id);
}

void CBoSestDefinice::TextRight(int x, int y, const QString& text)
{
    if (m_aktualni)
        m_aktualni->TextRight(x, y, text);
}

void CBoSestDefinice::TextRightIn(int x, int y, const QString& text, int a, int b)
{
    if (m_aktualni)
        m_aktualni->TextRight(x, y, text, a, b);
}

void CBoSestDefinice::TextRightRes(int x, int y, int id)
{
    if (m_aktualni)
        m_aktualni->TextRightRes(x, y, id);
}

void CBoSestDefinice::TextCenter(int x, int y, const QString& text, int a, int b)
{
    if (m_aktualni)
        m_aktualni->TextCenter(x, y, text, a, b);
}

void CBoSestDefinice::Line(int x, int y, int dx, int dy, int style)
{
    if (m_aktualni)
        m_aktualni->Line(x, y, dx, dy, style);
}

void CBoSestDefinice::Box(int x, int y, int width, int height, int style, bool rounded)
{
    if (m_aktualni)
        m_aktualni->Box(x, y, width, height, style, rounded);
}

void CBoSestDefinice::Bitmap(int x, int y, int resourceId, int width, int height, int sourceWidth,
                             int sourceHeight)
{
    if (m_aktualni)
        m_aktualni->Bitmap(x, y, resourceId, width, height, sourceWidth, sourceHeight);
}

void CBoSestDefinice::TextPair(int x, int y, const QString& label, const QString& value)
{
    if (!m_aktualni)
        return;
    // Both texts use the same x, so they meet there; a gap between label and value has to be part
    // of the strings.
    m_aktualni->TextRight(x, y, label);
    m_aktualni->TextLeft(x, y, value);
}
