/*
 * Defines the shader property ids and the two placeholder name lists that the header only
 * declares. All of them are filled during static initialisation, before main. Static initialisers
 * in other source files have no fixed order relative to these, so one that reads an id or a list
 * may run too early and find 0 or an unbuilt vector.
 */
#include "core/constants/KvConstants.h"

#include "engine/render/Material.h"

using Ids = KvConstants::MaterialConstants::ShaderIds;

// Each id comes from a call into the engine, so PropertyToID has to work before main runs.
const int Ids::BaseMap = engine::Shader::PropertyToID("_BaseMap");
const int Ids::BaseColor = engine::Shader::PropertyToID("_BaseColor");
const int Ids::EmissionMap = engine::Shader::PropertyToID("_EmissionMap");
const int Ids::EmissionColor = engine::Shader::PropertyToID("_EmissionColor");
const int Ids::EmissionIntensity = engine::Shader::PropertyToID("_EmissionIntensity");
// The same text as Keywords::Emission, but held here as a numeric property id rather than as a
// string.
const int Ids::EmissionEnabled = engine::Shader::PropertyToID("_EmissionEnabled");

// A mutable list shared by the whole process, so a change made by one user is seen by the others.
// It has 49 entries and FemaleNames has 48, so an index must be bounded by the size of the list it
// is used on.
std::vector<std::string> KvConstants::FakeData::MaleNames = {
    "James",   "John",        "Robert",  "Michael", "William",  "David",    "Richard", "Joseph",    "Thomas",
    "Charles", "Christopher", "Daniel",  "Matthew", "Anthony",  "Mark",     "Donald",  "Steven",    "Paul",
    "Andrew",  "Joshua",      "Kenneth", "Kevin",   "Brian",    "George",   "Timothy", "Ronald",    "Edward",
    "Jason",   "Jeffrey",     "Ryan",    "Jacob",   "Gary",     "Nicholas", "Eric",    "Jonathan",  "Stephen",
    "Larry",   "Justin",      "Scott",   "Brandon", "Benjamin", "Samuel",   "Gregory", "Alexander", "Frank",
    "Patrick", "Raymond",     "Jack",    "Dennis"};

// "Emily" is listed twice.
std::vector<std::string> KvConstants::FakeData::FemaleNames = {
    "Mary",     "Patricia",  "Jennifer",  "Linda",    "Elizabeth", "Barbara",  "Susan",    "Jessica",
    "Sarah",    "Karen",     "Lisa",      "Nancy",    "Betty",     "Margaret", "Sandra",   "Ashley",
    "Kimberly", "Emily",     "Donna",     "Michelle", "Carol",     "Amanda",   "Dorothy",  "Melissa",
    "Deborah",  "Stephanie", "Rebecca",   "Sharon",   "Laura",     "Cynthia",  "Kathleen", "Amy",
    "Angela",   "Shirley",   "Anna",      "Brenda",   "Pamela",    "Emma",     "Nicole",   "Helen",
    "Samantha", "Katherine", "Christine", "Debra",    "Rachel",    "Carolyn",  "Janet",    "Emily"};
