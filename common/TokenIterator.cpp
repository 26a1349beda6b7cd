/*
 * Walks a text token by token, keeping the current token in the iterator. InitTokenIterator copies
 * the range, so the source need not outlive it, and reads the first token at once; callers test
 * for the end, use the token, then call NextToken. CopyTokens does this from the current token on
 * and leaves the iterator at its end.
 */
#include "common/TokenIterator.h"

#include "common/StrToNumber.h"

namespace {

bool isDelimiter(const TokenIterator& iterator, qsizetype position)
{
    return iterator.delimiters.contains(iterator.text[position]);
}

} // namespace

void InitTokenIterator(TokenIterator& iterator, QStringView range, const QString& delimiters,
                       bool merge)
{
    iterator.text = range.toString();
    iterator.position = 0;
    iterator.end = iterator.text.size();
    iterator.token.clear();
    iterator.delimiters = delimiters;
    iterator.merge = merge;
    iterator.count = 0;
    NextToken(iterator);
}

void CopyTokenIterator(TokenIterator& target, const TokenIterator& source)
{
    target = source;
}

void NextToken(TokenIterator& iterator)
{
    iterator.token.clear();
    qsizetype& position = iterator.position;
    // The delimiter that ended the previous token is passed here. "a,,b" gives "a", an empty token
    // and "b", or just "a" and "b" with merge.
    if (position < iterator.end && isDelimiter(iterator, position)) {
        if (iterator.merge) {
            while (position < iterator.end && isDelimiter(iterator, position))
                ++position;
        } else {
            ++position;
        }
    }
    qsizetype length = 0;
    for (; position < iterator.end && !isDelimiter(iterator, position); ++position) {
        const QChar character = iterator.text[position];
        const bool space = IsCSpace(character);
        if (space && iterator.token.isEmpty())
            continue;
        iterator.token.append(character);
        // The length up to the last non-space character is remembered, so inner spaces stay and
        // trailing ones are cut.
        if (!space)
            length = iterator.token.size();
    }
    iterator.token.truncate(length);
    ++iterator.count;
}

bool IsTokenIteratorEnd(const TokenIterator& iterator)
{
    return iterator.token.isEmpty() && iterator.position >= iterator.end;
}

void CopyTokens(TokenIterator& iterator, QStringList& tokens)
{
    while (!IsTokenIteratorEnd(iterator)) {
        tokens.append(iterator.token);
        NextToken(iterator);
    }
}
