// Text blocks and small string helpers.
#include "itools/txt_blocks.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "juvlib/juv_files.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "juvlib/txt_readers.h"

namespace {

const int kChunkMax = 100;        // characters of the text per chunk line
const int kChunkReadMax = 100000; // chunk lines read at most per block

} // namespace

void Write_Text_Block(FILE* fp, const char* text)
{
    if (!fp)
        return;
    const int n = text ? static_cast<int>(strlen(text)) : 0;
    crt_fprintf(fp, "TXB%d\n", n);
    for (int pos = 0; pos < n;) {
        fputc(0xAE, fp);
        for (int k = 0; k < kChunkMax && pos < n; ++k, ++pos) {
            const unsigned char c = static_cast<unsigned char>(text[pos]);
            if (c == '\n')
                fputc(0x01, fp);
            else if (c == 0x01 || c == 0xAE || c == 0xAF)
                fputc(' ', fp);
            else
                fputc(c, fp);
        }
        fwrite("\xAF\n", 1, 2, fp);
    }
}

namespace {

// The block behind white space: 1 with *text (null for an empty block), 0 when no block
// header follows, its length does not fit the rest of the file, memory is short or the chunks
// end before the length (*text then holds what was read).
int Read_Block(FILE* fp, char** text)
{
    *text = nullptr;
    if (!fp)
        return 0;
    int c;
    do
        c = fgetc(fp);
    while (c == ' ' || c == '\n' || c == '\r');
    if (c != 'T')
        return 0;
    int n = 0;
    if (fscanf(fp, "XB%d", &n) != 1 || n < 0)
        return 0;
    if (n == 0)
        return 1;
    // Every character of the text takes a byte of the file.
    if (!Count_Fits_File(fp, n, 1, INT32_MAX - 1))
        return 0;
    char* block = static_cast<char*>(calloc(static_cast<size_t>(n) + 1, 1));
    if (!block)
        return 0;
    int used = 0;
    char chunk[256];
    for (int i = 0; i < kChunkReadMax && used < n; ++i) {
        int len = Read_Guillemet_String(fp, chunk);
        if (len < 0)
            break;
        if (len > n - used)
            len = n - used;
        for (int k = 0; k < len; ++k)
            block[used++] = chunk[k] == 0x01 ? '\n' : chunk[k];
    }
    block[used] = '\0';
    *text = block;
    return used == n;
}

} // namespace

char* Read_Text_Block(FILE* fp)
{
    char* text = nullptr;
    Read_Block(fp, &text);
    return text;
}

int Read_Text_Block_Checked(FILE* fp, char** text)
{
    if (Read_Block(fp, text))
        return 1;
    free(*text);
    *text = nullptr;
    return 0;
}

char* Dup_String_N(const char* text, int n)
{
    if (n < 0)
        n = 0;
    char* buf = static_cast<char*>(calloc(static_cast<size_t>(n) + 1, 1));
    if (!buf)
        return nullptr;
    if (!text) {
        if (n >= 1)
            buf[0] = '\n';
    } else {
        for (int k = 0; k < n && text[k] != '\0'; ++k)
            buf[k] = text[k];
    }
    return buf;
}

int Get_String_Size(const char* text)
{
    return text ? static_cast<int>(strlen(text)) + 1 : 0;
}

void* Free_If_Set(void* p)
{
    if (p)
        free(p);
    return nullptr;
}

void Register_Text_Bloecke(void)
{
    JUVTextBloecke = {Write_Text_Block, Read_Text_Block, Read_Text_Block_Checked};
}
