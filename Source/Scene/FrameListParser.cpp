/*
 * Works in two passes. Tokenize turns the text into integers, commas and dashes, each carrying its
 * line and column, and closes the sequence with one End token. Parse then reads the tokens as
 * items, each an integer or an integer, dash, integer, separated by commas until End. Every error
 * is thrown as AnimationParseError at its first occurrence, so no partial list is ever returned.
 */
#include "Scene/FrameListParser.h"

#include "Scene/AnimationParseError.h"

#include <charconv>

namespace
{
struct Token
{
    enum Kind
    {
        Integer,
        Comma,
        Dash,
        End,
    };

    Kind kind = End;
    std::string text;
    int line = 1;
    int column = 1;
};

std::string Where(int line, int column)
{
    return "(line " + std::to_string(line) + ", pos " + std::to_string(column) + ")";
}

std::vector<Token> Tokenize(const std::string& text)
{
    std::vector<Token> tokens;
    int line = 1;
    int column = 1;
    size_t at = 0;
    while (at < text.size())
    {
        const char c = text[at];
        // Spaces and tabs only move the column on; a newline starts a new line at column 1.
        if (c == ' ' || c == '\t')
        {
            ++column;
            ++at;
        }
        else if (c == '\n')
        {
            ++line;
            column = 1;
            ++at;
        }
        else if (c == ',' || c == '-')
        {
            tokens.push_back({c == ',' ? Token::Comma : Token::Dash, std::string(1, c), line, column});
            ++column;
            ++at;
        }
        else if (c >= '0' && c <= '9')
        {
            // A run of digits becomes one Integer token. A minus sign is never part of a number,
            // so a leading "-2" tokenizes as a Dash and Parse refuses it.
            const size_t start = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            {
                ++at;
                ++column;
            }
            tokens.push_back({Token::Integer, text.substr(start, at - start), line, column});
        }
        else
        {
            // Any other character stops the scan, including a carriage return or a letter.
            throw AnimationParseError("unrecognized token '" + std::string(1, c) + "' " + Where(line, column));
        }
    }
    // End always closes the sequence, so Parse can look one token ahead without leaving the
    // vector. Empty or blank text yields End alone.
    tokens.push_back({Token::End, "<end of list>", line, column});
    return tokens;
}

std::string Illegal(const Token& token)
{
    return "illegal token '" + token.text + "' " + Where(token.line, token.column) + ". ";
}

int ToInt(const Token& token)
{
    int value = 0;
    // from_chars must consume the whole token. A digit run beyond int range reports an error and
    // is refused rather than wrapped.
    const auto [end, error] = std::from_chars(token.text.data(), token.text.data() + token.text.size(), value);
    if (error != std::errc() || end != token.text.data() + token.text.size())
    {
        throw AnimationParseError("integer out of range '" + token.text + "' " + Where(token.line, token.column));
    }
    return value;
}
} // namespace

std::vector<int> FrameListParser::Parse(const std::string& text)
{
    const std::vector<Token> tokens = Tokenize(text);
    std::vector<int> frames;
    size_t at = 0;
    // Empty or whitespace-only text gives an empty list, not an error.
    if (tokens[at].kind == Token::End)
    {
        return frames;
    }
    if (tokens[at].kind != Token::Integer)
    {
        throw AnimationParseError(Illegal(tokens[at]));
    }
    while (true)
    {
        const Token& first = tokens[at];
        if (first.kind != Token::Integer)
        {
            throw AnimationParseError(Illegal(first) + "(Expected an integer).");
        }
        ++at;
        const int from = ToInt(first);
        if (tokens[at].kind == Token::Dash)
        {
            ++at;
            const Token& second = tokens[at];
            if (second.kind != Token::Integer)
            {
                throw AnimationParseError(Illegal(second) + "(Expected an integer).");
            }
            ++at;
            const int to = ToInt(second);
            // The span is computed in long long so that ints far apart cannot overflow it.
            // "0-65535" spans 65536 and passes; "0-65536" spans 65537 and is refused.
            const long long length =
                (to >= from ? static_cast<long long>(to) - from : static_cast<long long>(from) - to) + 1;
            if (length > kMaxRangeLength)
            {
                throw AnimationParseError("range too long '" + first.text + "-" + second.text + "' " +
                                          Where(second.line, second.column));
            }
            // The loop steps toward to and stops on equality, so both ends are included. "3-1"
            // yields 3, 2, 1, and "4-4" yields just 4.
            const int step = to >= from ? 1 : -1;
            for (int index = from;; index += step)
            {
                frames.push_back(index);
                if (index == to)
                {
                    break;
                }
            }
        }
        else
        {
            frames.push_back(from);
        }
        // After an item only a comma or End may follow. A trailing comma makes the next pass meet
        // End and fail with "Expected an integer".
        if (tokens[at].kind == Token::Comma)
        {
            ++at;
            continue;
        }
        if (tokens[at].kind == Token::End)
        {
            return frames;
        }
        throw AnimationParseError(Illegal(tokens[at]) + "(Expected ',').");
    }
}
