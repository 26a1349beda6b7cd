#pragma once

#include "reports/CAoSestStrana.h"

#include <QString>
#include <cstddef>
#include <deque>

// The pages of one printed report and the page being built; the common primitives act on that
// page and do nothing before the first page exists.
class CBoSestDefinice
{
public:
    CBoSestDefinice() = default;
    virtual ~CBoSestDefinice() = default;
    CBoSestDefinice(const CBoSestDefinice&) = delete;
    CBoSestDefinice& operator=(const CBoSestDefinice&) = delete;

    // Page number 0 numbers the page after the last one; the new page carries the current
    // page's carried title.
    void AddStrana(int portrait, int pageNumber, const CAoSestStrana::Klic& firstKey,
                   const CAoSestStrana::Klic& secondKey, int variant,
                   const QString& secondTitle = {}, const QString& firstTitle = {});
    void AppendStrana(const CAoSestStrana& page);
    void RemoveLastStrana();
    std::size_t PocetStran() const { return m_strany.size(); }
    CAoSestStrana& GetStrana(std::size_t index) { return m_strany.at(index); }
    const CAoSestStrana& GetStrana(std::size_t index) const { return m_strany.at(index); }
    CAoSestStrana* Aktualni() { return m_aktualni; }

    void AddPrvek(int kind, const QString& text, int x, int y, int a, int b);
    void SetFont(int flags);
    void TextLeft(int x, int y, const QString& text);
    void TextLeftIn(int x, int y, const QString& text, int a, int b);
    void TextLeftRes(int x, int y, int id);
    void TextRight(int x, int y, const QString& text);
    void TextRightIn(int x, int y, const QString& text, int a, int b);
    void TextRightRes(int x, int y, int id);
    void TextCenter(int x, int y, const QString& text, int a = 0, int b = 0);
    void Line(int x, int y, int dx, int dy, int style);
    void Box(int x, int y, int width, int height, int style, bool rounded = false);
    void Bitmap(int x, int y, int resourceId, int width, int height, int sourceWidth,
                int sourceHeight);
    // The label right-aligned ending at x and the value left-aligned starting at x.
    void TextPair(int x, int y, const QString& label, const QString& value);

private:
    // A deque keeps the current page's address when pages are added after it.
    std::deque<CAoSestStrana> m_strany;
    CAoSestStrana* m_aktualni = nullptr;
};
