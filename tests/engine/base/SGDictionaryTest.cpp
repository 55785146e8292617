/*
 * Checks SGDictionary, together with the string conversions and the pretty printer that work on
 * its values. The dictionary retains each value once per key, keeps its elements in insertion
 * order and takes its key type, string or integer, from the first value stored. Retain counts show
 * who holds a value, and the key order is read back by walking the elements. The later tests
 * compare printed output character by character and load a small property list from a temporary
 * file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGBool.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGDouble.h"
#include "engine/base/SGFloat.h"
#include "engine/base/SGInteger.h"
#include "engine/base/SGPrettyPrinter.h"
#include "engine/base/SGSet.h"
#include "engine/base/SGString.h"

using namespace sg2d;

namespace {

struct DictTest : ::testing::Test {
    // Releases the autoreleased strings, numbers and containers a test has made, so that none pass
    // into the next test.
    void TearDown() override { SGPoolManager::destroySharedManager(); }
};

// Joins the string keys in walking order with a comma after each, so one comparison checks both
// which keys are present and their order. It reads string keys, so it is meant for string-keyed
// dictionaries.
std::string keysOf(const SGDictionary* d) {
    std::string out;
    SGDictElement* e = nullptr;
    SGDICT_FOREACH(d, e) {
        out += e->getStrKey();
        out += ",";
    }
    return out;
}

}  // namespace

TEST_F(DictTest, NewDictionaryFindsNothing) {
    SGDictionary* d = SGDictionary::create();
    EXPECT_EQ(d->objectForKey("x"), nullptr);
    EXPECT_EQ(d->objectForKey(3), nullptr);
    EXPECT_EQ(d->count(), 0u);
    SGObject o;
    // No match gives null, not an empty array, so callers have to check before using the result.
    EXPECT_EQ(d->allKeysForObject(&o), nullptr);
    d->removeObjectForKey("x");
    d->removeObjectForKey(3);
    // Lookups and removals do not fix the key type, even with both kinds of key.
    EXPECT_EQ(d->getDictType(), SGDictionary::kSGDictUnknown);
}

TEST_F(DictTest, SetSameObjectTwiceRetainsOnce) {
    SGDictionary d;
    SGObject o;
    d.setObject(&o, "k");
    d.setObject(&o, "k");
    // One reference for the creator and one for the dictionary; storing the same object again
    // under its key must not add another.
    EXPECT_EQ(o.retainCount(), 2u);
    EXPECT_EQ(d.count(), 1u);
    // The dictionary is destroyed after the object declared below it, so it has to release it
    // first.
    d.removeAllObjects();
    EXPECT_EQ(o.retainCount(), 1u);
}

TEST_F(DictTest, ReplacingMovesKeyToTheEnd) {
    SGDictionary d;
    SGObject a, b, c;
    d.setObject(&a, "first");
    d.setObject(&c, "second");
    d.setObject(&b, "first");
    EXPECT_EQ(a.retainCount(), 1u);
    EXPECT_EQ(b.retainCount(), 2u);
    EXPECT_EQ(d.count(), 2u);
    EXPECT_EQ(d.objectForKey("first"), &b);
    // Replacing a value removes the old element and adds a new one at the end, so "first" now
    // comes after "second".
    EXPECT_EQ(keysOf(&d), "second,first,");
    d.removeAllObjects();
}

TEST_F(DictTest, LongKeysKeepTheirLast256Characters) {
    SGDictionary d;
    SGObject o;
    // The key is 44 + 256 = 300 characters long. The leading h characters are the part that gets
    // cut, leaving the alphabet run as the stored key.
    std::string key(44, 'h');
    for (int i = 0; i < 256; ++i) key += static_cast<char>('a' + i % 26);
    d.setObject(&o, key);
    // The full key finds nothing, although it was the one passed to setObject(); the value is
    // found only under the shortened key.
    EXPECT_EQ(d.objectForKey(key), nullptr);
    const std::string tail = key.substr(44);
    EXPECT_EQ(d.objectForKey(tail), &o);
    EXPECT_EQ(std::string(d.firstElement()->getStrKey()), tail);
    d.setObject(&o, key);  // same stored key: no second element
    EXPECT_EQ(d.count(), 1u);
    EXPECT_EQ(o.retainCount(), 2u);
    d.removeObjectForKey(tail);
    // Only the creator's reference is left, so the dictionary may be destroyed after the object.
    EXPECT_EQ(o.retainCount(), 1u);
}

TEST_F(DictTest, IntegerKeysAndKeyTypeIsFixed) {
    SGDictionary d;
    SGObject a, b;
    d.setObject(&a, 7);
    d.setObject(&b, -1);
    d.setObject(&b, 9);
    EXPECT_EQ(d.objectForKey(7), &a);
    EXPECT_EQ(d.objectForKey(-1), &b);
    d.setObject(&a, "mixed");  // refused: the dictionary is integer-keyed
    EXPECT_EQ(d.objectForKey("mixed"), nullptr);
    EXPECT_EQ(d.count(), 3u);
    SGArray* keys = d.allKeysForObject(&b);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->count(), 2u);
    // The keys come back in insertion order: -1 was stored before 9, and 7 is left out because it
    // holds the other object.
    EXPECT_EQ(static_cast<SGInteger*>(keys->objectAtIndex(0))->getValue(), -1);
    EXPECT_EQ(static_cast<SGInteger*>(keys->objectAtIndex(1))->getValue(), 9);
    // The key objects are made for this result and held by the returned array alone.
    EXPECT_EQ(keys->objectAtIndex(0)->retainCount(), 1u);
    d.removeObjectForKey(7);
    EXPECT_EQ(a.retainCount(), 1u);
    d.removeAllObjects();
    EXPECT_EQ(d.getDictType(), SGDictionary::kSGDictInt);  // stays after emptying
}

TEST_F(DictTest, RemoveObjectsForKeysAndAllKeysForObject) {
    SGDictionary d;
    SGObject a, b;
    d.setObject(&a, "x");
    d.setObject(&b, "y");
    d.setObject(&a, "z");
    SGArray* keys = d.allKeysForObject(&a);
    ASSERT_EQ(keys->count(), 2u);
    EXPECT_STREQ(static_cast<SGString*>(keys->objectAtIndex(1))->getCString(), "z");
    // The array returned by allKeysForObject() can be passed straight back: x and z go, and y
    // stays.
    d.removeObjectsForKeys(keys);
    EXPECT_EQ(d.count(), 1u);
    EXPECT_EQ(a.retainCount(), 1u);
    d.removeAllObjects();
}

TEST_F(DictTest, CopyHoldsEqualButDistinctStrings) {
    SGDictionary d;
    d.setObject(SGString::create("v"), "k");
    auto* c = static_cast<SGDictionary*>(d.copy());
    EXPECT_EQ(c->retainCount(), 1u);
    SGObject* mine = d.objectForKey("k");
    SGObject* theirs = c->objectForKey("k");
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_TRUE(mine->isEqual(theirs));
    // The copied value is held by the copy alone, so releasing the copy also ends it.
    EXPECT_EQ(theirs->retainCount(), 1u);
    c->release();
}

TEST_F(DictTest, ForeachMayRemoveTheCurrentElement) {
    SGDictionary d;
    for (const char* k : {"a", "b", "c", "d"}) d.setObject(SGString::create(k), k);
    SGDictElement* e = nullptr;
    SGDICT_FOREACH(&d, e) {
        // Removing the current element ends it, so the walk must already know the next one before
        // the body runs. Here a, b and d are removed on the way, and c must still be reached.
        if (std::string(e->getStrKey()) != "c") d.removeObjectForKey(e->getStrKey());
    }
    EXPECT_EQ(keysOf(&d), "c,");
}

namespace {
// Its destructor removes another key of the dictionary that held it.
struct Saboteur : SGObject {
    SGDictionary* dict = nullptr;
    ~Saboteur() override { dict->removeObjectForKey("b"); }
};
}  // namespace

TEST_F(DictTest, ReleasingAValueThatUsesTheDictionaryIsSafe) {
    SGDictionary d;
    auto* s = new Saboteur();
    s->dict = &d;
    d.setObject(s, "a");
    // Leaves the dictionary with the last reference, so removing "a" runs the destructor in the
    // middle of the removal.
    s->release();
    d.setObject(SGString::create("b"), "b");
    d.removeObjectForKey("a");
    // One call removes both: "a" directly, and "b" through the destructor of the value under "a".
    EXPECT_EQ(d.count(), 0u);
    auto* s2 = new Saboteur();
    s2->dict = &d;
    d.setObject(s2, "a");
    s2->release();
    d.setObject(SGString::create("b"), "b");
    // The same with the whole dictionary being emptied: the destructor asks for "b" while the
    // clearing is under way, and this must neither release "b" twice nor leave it behind.
    d.removeAllObjects();
    EXPECT_EQ(d.count(), 0u);
}

struct BoolCase {
    const char* text;
    bool value;
};

TEST(SGStringTest, BoolValue) {
    // Only the empty text, "0" and "false" count as false. The comparison is with the whole text
    // and respects case, so "00" and "False" are true.
    const BoolCase cases[] = {{"false", false}, {"False", true}, {"", false}, {"0", false}, {"00", true}, {"1", true}};
    for (const auto& c : cases) EXPECT_EQ(SGString(c.text).boolValue(), c.value) << '"' << c.text << '"';
}

TEST(SGStringTest, NumbersAndEquality) {
    // Conversion reads the leading number and ignores the rest; text with no leading number gives
    // 0.
    EXPECT_EQ(SGString("12abc").intValue(), 12);
    EXPECT_EQ(SGString("").intValue(), 0);
    EXPECT_EQ(SGString("abc").intValue(), 0);
    // The exponent is part of the number: 2.5e1 is 25, and reading stops at the x.
    EXPECT_DOUBLE_EQ(SGString("2.5e1x").doubleValue(), 25.0);
    EXPECT_DOUBLE_EQ(SGString("").doubleValue(), 0.0);
    EXPECT_EQ(SGString("hello").length(), 5u);
    // A null text makes an empty string.
    EXPECT_EQ(SGString(static_cast<const char*>(nullptr)).length(), 0u);
    SGString a("x"), b("x"), c("y");
    SGObject plain;
    EXPECT_TRUE(a.isEqual(&b));
    EXPECT_FALSE(a.isEqual(&c));
    // An object that is not a string is unequal, whatever it holds.
    EXPECT_FALSE(a.isEqual(&plain));
    SGObject* copied = a.copy();
    EXPECT_TRUE(copied->isEqual(&a));
    EXPECT_EQ(copied->retainCount(), 1u);
    copied->release();
}

TEST_F(DictTest, PrettyPrintOfDictionaryIsExact) {
    SGDictionary d;
    d.setObject(SGInteger::create(5), "a");
    SGPrettyPrinter p(0);
    d.acceptVisitor(p);
    // The output begins with a line feed but does not end with one, and each entry is one tab
    // deeper than its dictionary.
    EXPECT_EQ(p.getResult(), "\n<dict>\n\ta: 5\n</dict>");
    p.clear();
    EXPECT_EQ(p.getResult(), "");
}

TEST_F(DictTest, PrettyPrintOfNestedValues) {
    SGDictionary d;
    SGArray* arr = SGArray::create();
    arr->addObject(SGString::create("x"));
    arr->addObject(SGBool::create(true));
    arr->addObject(SGDouble::create(0.5));
    d.setObject(arr, "list");
    d.setObject(SGFloat::create(1.5f), "f");
    SGPrettyPrinter p;
    d.acceptVisitor(p);
    // The nested array starts on a line of its own, one level deeper. Its items are numbered with
    // two digits from 00, and floating-point values show six decimals.
    EXPECT_EQ(p.getResult(),
              "\n<dict>\n"
              "\tlist: \n\t<array>\n\t\t00: x\n\t\t01: true\n\t\t02: 0.500000\n\t</array>\n"
              "\tf: 1.500000\n"
              "</dict>");
}

TEST_F(DictTest, PrettyPrintOfSetEndsWithLineFeed) {
    SGSet s;
    s.addObject(SGInteger::create(3));
    // The argument is the starting depth: at 1 the set's tags get one tab and its members two.
    SGPrettyPrinter p(1);
    s.acceptVisitor(p);
    EXPECT_EQ(p.getResult(), "\n\t<set>\n\t\t3\n\t</set>\n");
    SGDictionary ints;
    ints.setObject(SGBool::create(false), 4);
    SGPrettyPrinter q;
    ints.acceptVisitor(q);
    EXPECT_EQ(q.getResult(), "\n<dict>\n\t: false\n</dict>");
}

TEST_F(DictTest, ReadsAPropertyListFile) {
    // mkstemp() writes the chosen name over the X characters, so the path must be a writable array
    // and not a pointer to a literal.
    char path[] = "/tmp/sgdict_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\"><dict><key>a</key><integer>5</integer>"
        "<key>c</key><array><string>x</string></array></dict></plist>\n";
    ASSERT_EQ(write(fd, plist.data(), plist.size()), static_cast<ssize_t>(plist.size()));
    close(fd);
    SGDictionary* d = SGDictionary::createWithContentsOfFile(path);
    // The contents are loaded by now, so the file can go before the checks, and a failing check
    // does not leave it behind.
    unlink(path);
    ASSERT_NE(d, nullptr);
    // The reader stores an integer element as a string, so the number is obtained through
    // intValue().
    auto* a = dynamic_cast<SGString*>(d->objectForKey("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->intValue(), 5);
    auto* c = dynamic_cast<SGArray*>(d->objectForKey("c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->count(), 1u);
    // A file that does not exist and a null path both give null, not an empty dictionary.
    EXPECT_EQ(SGDictionary::createWithContentsOfFile("/nonexistent/none.plist"), nullptr);
    EXPECT_EQ(SGDictionary::createWithContentsOfFile(nullptr), nullptr);
}
