// Stream output of a complex value: two lines of 68 characters,
//   "(" + text form of re + ","
//   " " + text form of im + ")"
// each ended by std::endl, so the stream is flushed after every line. The
// text forms are the 66-character forms of dec_to_text, which show the signs
// but never the marks.
#include <decreal/decreal.h>

#include <ostream>

std::ostream& operator<<(std::ostream& os, DecComplex z) {
    char buf[80];
    dec_to_text(buf, &z.re);
    os << "(" << buf << "," << std::endl;
    dec_to_text(buf, &z.im);
    os << " " << buf << ")" << std::endl;
    return os;
}
