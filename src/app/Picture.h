#pragma once
// One picture decoded from a GIF or JPG file, drawn stretched into a rectangle. Every owner (games,
// the view, dialogs) loads the files it needs into its own CPicture members; the decoded image of a
// file is shared by all that load it (it is never changed in place).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Image.h"

class CPicture {
public:
    CPicture();
    CPicture(const CPicture& other);
    CPicture& operator=(const CPicture& other);
    CPicture(CPicture&&) noexcept;
    CPicture& operator=(CPicture&&) noexcept;
    virtual ~CPicture();

    // Replaces what the object held with the picture in `path` (UTF-8, "/" separators); the old
    // picture is released first, also when the new file fails. True when read and decoded.
    bool Load(const std::string& path);
    // Draws the whole picture scaled to fill `rect` (logical units of `dc`); false when it did not
    // draw. Runs while painting, so it never opens a message box.
    bool Show(CDC* dc, const CRect& rect);
    // Releases a held picture and zeroes height, size and width; does nothing on an empty object.
    void FreePicture();
    // Decodes `size` bytes of an image file into the picture; false when nothing could be decoded.
    bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

    // Reads these pictures on a worker thread, so that their owners' Load (which waits for a
    // picture still being read) finds them decoded. One read-ahead at a time; EndReadAhead waits
    // for the worker and lets go of whatever no Load took.
    static void ReadAhead(const std::vector<std::string>& paths);
    static void EndReadAhead();
    // Qt lists its image plugins at the first picture its own readers decode: this has it done on a
    // worker beside the start-up (once the application exists), joined by EndReadAhead.
    static void WakeDecoders();

    // Files above this are refused before they are read.
    static constexpr std::int64_t kMaxFileBytes = 64LL * 1024 * 1024;

    std::unique_ptr<CDecodedImage> m_pPicture; // null while the object is empty
    int m_Height = 0;
    int m_Size = 0; // length of the file the last Load opened; 0 when it did not open
    int m_Width = 0;
    // The owner's: the class never reads or writes these.
    int m_Left = 0;
    int m_Top = 0;
    std::string m_Link;
    std::string m_Language;
    std::string m_File;

private:
    // The generator's raw form of a picture ("name.mgpx"); false leaves the object empty.
    bool LoadFastForm(const std::string& fast);
    // Tags each decoded picture, so a render failure is logged once per picture.
    std::uint64_t m_LogId = 0;
};
