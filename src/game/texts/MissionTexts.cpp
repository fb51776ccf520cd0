// The mission table: who gives each mission, its title, its briefing and the cars the player may
// choose for it. A briefing states the numbers the mission's rule enforces (counts, clocks, time
// bonuses) and names the places as the town does: the South Station (Station Square) and the
// North Station, the main works on The Beaver’s Island, the works in New Kestrany, the harbour,
// the three malls, the Grand Hotel with the laboratory beside it, the two cinemas, the Town
// Square, the hospital, the Sports Hall, the Mill car park, the Spa Park and the Colonnade.
//
// Voices: the secretary is polite and formal (Czech "vy"); the foreman speaks a broken English
// and a rough, colloquial Czech; the director is grand and says "ty". A briefing must fit the
// briefing screen: six lines of the text font, wrapped at 20 glyph heights at size 20.
#include "game/texts/TextTables.h"

#include <initializer_list>

namespace kestrany {

namespace {

// Builds a mask with bit n set for each car n. For example, CarSet({5, 6}) sets bits 5 and 6,
// giving 32 + 64 = 96, and CarSet({7}) for mission 1 gives 128. CarSet({}) gives 0, the set of
// mission 0. Listing a car twice changes nothing, because OR-ing a bit that is already set keeps
// the same mask. Being constexpr, it can be evaluated while compiling the table.
constexpr std::uint32_t CarSet(std::initializer_list<int> cars) {
    // Starts empty, so a car missing from the list is never in the set.
    std::uint32_t set = 0;
    // The 1u keeps the shift unsigned, and a car number must lie in 0..31: shifting a 32-bit value
    // by 32 or more is undefined, and a constant evaluation rejects it. Mission 28 lists cars 0 to
    // 7, which gives the mask 255.
    for (int car : cars)
        set |= 1u << car;
    // Bit order follows car numbers, so bit 0 is car 0, the only car of mission 27.
    return set;
}

} // namespace

// clang-format off
const std::array<TMissionRec, MissionCount> MissionTable{{
    // 0: None
    {0, mgSecretary, {{"None", "Žádné"}},
     {{"", ""}},
     CarSet({})},

    // 1: A driver wanted
    {1, mgSecretary, {{"A driver wanted", "Hledá se řidič"}},
     {{"Welcome to Kestrany. We are urgently looking for a driver, and you were the only one to "
       "answer our advert. Take this old Skoda from the South Station to our main works on The "
       "Beaver’s Island. The tank is nearly empty, so no sightseeing!",
       "Vítejte v Kestranech. Řidiče sháníme naléhavě a na náš inzerát přišla jediná odpověď – ta "
       "vaše. Dovezte tuhle starou škodovku z Jižního nádraží do hlavního závodu na Bobřím "
       "ostrově. Nádrž je skoro prázdná, takže žádné okružní jízdy!"}},
     CarSet({7})},

    // 2: We’ll try U out first
    {2, mgForeman, {{"We’ll try U out first", "Nejdříve si tě otestujem"}},
     {{"OK, so U R our new driver? First we see what U can do. Drive thru all 13 checkpoints an "
       "back here to da factory. U got 40 seconds, every checkpoint give U 20 more. Go go go!",
       "Tak ty seš ten novej řidič? Nejdřív uvidíme, co umíš. Projeď všech 13 kontrol a pak hybaj "
       "zpátky do fabriky. Máš 40 vteřin, každá kontrola ti přidá 20. Šlápni na to!"}},
     CarSet({6, 7})},

    // 3: U´re our man!
    {3, mgForeman, {{"U´re our man!", "Teď už jsi náš člověk"}},
     {{"Bloody excellent, U´re hired! Right now U take dis van to our works in New Kestrany, da "
       "boss there need it. It gettin dark an it rain, so switch on da lights, OK?",
       "Zatraceně dobrý, bereme tě! Teď hned hoď tuhle dodávku do naší fabriky v Nových "
       "Kestranech, tamní šéf ji potřebuje. Stmívá se a leje, tak si rožni světla, jo?"}},
     CarSet({6})},

    // 4: Sweets for the sweet...
    {4, mgSecretary, {{"Sweets for the sweet...", "Cukr, káva, limonáda..."}},
     {{"You will drive to the South Station, where our herbs have arrived by train. Load 4 "
       "pallets of herbs from Ecuador, 6 bags of herbs from Armenia and 20 bags of sugar and "
       "bring them back here. Count carefully!",
       "Pojedete na Jižní nádraží, kam nám vlakem přišly bylinky. Naložte 4 palety bylinek z "
       "Ekvádoru, 6 pytlů bylinek z Arménie a 20 pytlů cukru a přivezte je sem. Počítejte "
       "pečlivě!"}},
     CarSet({6})},

    // 5: Red or blue?
    {5, mgSecretary, {{"Red or blue?", "Červený nebo modrý?"}},
     {{"The factory on The Beaver’s Island has stopped! Mr. Director can't decide whether the "
       "new labels should be red or blue. Bring him both samples in 2 minutes, or the shift goes "
       "home.",
       "Továrna na Bobřím ostrově stojí! Pan ředitel se nemůže rozhodnout, jestli mají být nové "
       "etikety červené, nebo modré. Dovezte mu oba vzorky do 2 minut, jinak celá směna půjde "
       "domů."}},
     CarSet({6})},

    // 6: Cargo to Panama
    {6, mgForeman, {{"Cargo to Panama", "Cargo do Panamy"}},
     {{"The ferry to Panama leaves in 4 minutes an we got Velmirka for dem. Drive it to da "
       "harbour quick quick. U miss da ferry, U swim after it wit da boxes!",
       "Trajekt do Panamy odráží za 4 minuty a my pro ně máme Velmirku. Hoď to do přístavu, ale "
       "fofrem. Jak ti trajekt ujede, plaveš za ním i s bednama!"}},
     CarSet({6})},

    // 7: Promotion
    {7, mgSecretary, {{"Promotion", "Povýšení"}},
     {{"Great job, you proving your qualities. Our Mr. Director has noticed you, and I think a "
       "promotion is coming! Come back to our main works on The Beaver’s Island. Drive "
       "carefully, it's snowing.",
       "Skvělá práce, osvědčujete se. Pan ředitel si vás všiml, myslím, že vás čeká povýšení! "
       "Vraťte se do hlavního závodu na Bobřím ostrově. Jeďte opatrně, sněží."}},
     CarSet({6})},

    // 8: Caution fragile
    {8, mgForeman, {{"Caution fragile", "Pozor křehké!"}},
     {{"Dis new car is da best for glass. Da three malls got empty bottles for us. Collect dem "
       "an bring dem here to da factory, we need at least 35 pallets. Careful, glass is glass!",
       "Na sklo je tohle nový auto nejlepší. Tři velký obchody pro nás maj prázdný flašky, tak je "
       "posbírej a dovez sem do fabriky. Potřebujem aspoň 35 palet. Opatrně, sklo je sklo!"}},
     CarSet({5, 6})},

    // 9: Velmirka Sunrise
    {9, mgForeman, {{"Velmirka Sunrise", "Velmirka Sunrise"}},
     {{"There is a barman competition in da Grand Hotel. U got 25 boxes of Velmirka on board. Go "
       "to da harbour for tonic, den to da hotel. U got 5 an half minutes. Break no bottle!",
       "V Grandhotelu je soutěž barmanů. Na korbě máš 25 beden Velmirky. Skoč do přístavu pro "
       "tonik a pak rovnou do hotelu. Máš na to 5 a půl minuty. Ať se nerozbije ani flaška!"}},
     CarSet({5})},

    // 10: Tonic trouble
    {10, mgSecretary, {{"Tonic trouble", "To nic není"}},
     {{"The barmen are going impressivelly fast, and the hotel has run out of tonic! Collect at "
       "least 20 boxes from the three malls and bring them to the Grand Hotel within 6 minutes.",
       "Barmani jedou neuvěřitelným tempem a hotelu došel tonik! Posbírejte ve třech obchodních "
       "domech aspoň 20 beden a do 6 minut je dovezte do Grandhotelu."}},
     CarSet({5, 6})},

    // 11: Sicilia
    {11, mgSecretary, {{"Sicilia", "Sicílie"}},
     {{"A premiere of Godfather is taking place in both our cinemas tonight. Take 15 boxes of "
       "cocktails to each of them, 30 in all, within 5 minutes. Mind the snow!",
       "V obou našich kinech je dnes premiéra Kmotra. Zavezte do každého 15 beden koktejlů, "
       "celkem tedy 30, a to do 5 minut. Pozor, sněží!"}},
     CarSet({5, 6})},

    // 12: Running errands
    {12, mgForeman, {{"Running errands", "Velký nákup"}},
     {{"We need to fill up the store in New Kestrany. Harbour got Austrian herbs an cork, South "
       "Station got Ecuador herbs an sugar. Bring 10 pallets Ecuador, 16 bags Austria, 5 bags "
       "sugar an at least 10 bags of cork plugs.",
       "Musíme doplnit sklad v Nových Kestranech. V přístavu maj rakouský bylinky a korek, na "
       "Jižním nádraží ekvádorský a cukr. Přivez 10 palet z Ekvádoru, 16 pytlů z Rakouska, 5 "
       "pytlů cukru a aspoň 10 pytlů zátek."}},
     CarSet({5})},

    // 13: Buy yourself handgloves
    {13, mgSecretary, {{"Buy yourself handgloves", "Kup si rukavičky"}},
     {{"The director is interested in you. He will wait for you on the Town Square in front of "
       "the Town Hall. Buy yourself some driving gloves on the way, he likes that.",
       "Pan ředitel o vás projevil zájem. Bude na vás čekat na náměstí před radnicí. Cestou si "
       "kupte řidičské rukavičky, to on má rád."}},
     CarSet({5})},

    // 14: Drive Miss Daisy
    {14, mgDirector, {{"Drive Miss Daisy", "Řidič slečny Daisy"}},
     {{"The first task is gonna be easy. My aunt Daisy is waiting by the hospital and must catch "
       "her train at North Station. One scratch on my car, and she walks. And so do you.",
       "První úkol bude hračka. Moje teta Daisy čeká u nemocnice a musí stihnout vlak na Severním "
       "nádraží. Jediný škrábanec na autě a půjde pěšky. A ty taky."}},
     CarSet({1, 5})},

    // 15: A friend for good and bad
    {15, mgSecretary, {{"A friend for good and bad", "Kamarád do deště"}},
     {{"Mr. Director's daughter needs a lift from the cinema to a party at the Grand Hotel. Try "
       "to make it in 5 minutes, she hates being late. And don't believe a word she says about "
       "me!",
       "Dcera pana ředitele potřebuje odvézt z kina na večírek v Grandhotelu. Zkuste to stihnout "
       "do 5 minut, nesnáší zpoždění. A nevěřte ani slovo z toho, co o mně povídá!"}},
     CarSet({1, 5})},

    // 16: Fancy a limo?
    {16, mgDirector, {{"Fancy a limo?", "Je libo limo?"}},
     {{"I'm very much impressed, you will be my personal driver from now on. My new limousine "
       "came by ship today, it is waiting at the harbour. Go and get it, and not a scratch on "
       "the Golf!",
       "Jsem nadmíru spokojen, od dneška budeš můj osobní řidič. Lodí mi dnes připlula nová "
       "limuzína a čeká v přístavu. Zajeď si pro ni, a na golfu ať není ani škrábnutí!"}},
     CarSet({1})},

    // 17: Show me how fast it goes...
    {17, mgDirector, {{"Show me how fast it goes...", "Ukaž mi, co to umí..."}},
     {{"Pick me up at the factory in New Kestrany, and no scratches on my limo! Then a little "
       "ride through the old town: 12 checkpoints and back, 30 seconds to start and 20 more at "
       "each.",
       "Vyzvedni mě v továrně v Nových Kestranech, a na limuzíně ani škrábnutí! Pak si dáme "
       "projížďku starým městem: 12 kontrol a zpátky, na začátek 30 vteřin a u každé 20 navíc."}},
     CarSet({2})},

    // 18: Mafia chase
    {18, mgDirector, {{"Mafia chase", "Francouzská spojka"}},
     {{"The factory in New Kestrany has been robbed by the mafia! Drive to its gate, they will "
       "come after you. Lead them to the Mill car park, the police wait there. Don't lose them!",
       "Továrnu v Nových Kestranech vykradla mafie! Jeď k její bráně, mafiáni půjdou po tobě. "
       "Doveď je na parkoviště U Mlýna, tam čeká policie. Hlavně ať ti neujedou!"}},
     CarSet({2, 5})},

    // 19: Speeding ads
    {19, mgSecretary, {{"Speeding ads", "Pojízdná reklama"}},
     {{"Our new advertising campaing is starting today! Drop our flyers at the eight restaurants "
       "in town. You have just 38 seconds, but every one of them gives you 50 more.",
       "Dnes začíná naše nová reklamní kampaň! Rozvezte letáčky do osmi restaurací ve městě. Máte "
       "jen 38 vteřin, ale každá restaurace vám přidá 50."}},
     CarSet({1, 2, 6})},

    // 20: Science rules
    {20, mgDirector, {{"Science rules", "Petriho misky"}},
     {{"We need to deliver new equipment to our lab next to the Grand Hotel. 85 crates of test "
       "tubes and Petri dishes are waiting at the South Station. Break them and you pay!",
       "Potřebujeme dopravit nové vybavení do naší laboratoře u Grandhotelu. Na Jižním nádraží "
       "čeká 85 beden zkumavek a Petriho misek. Co rozbiješ, to zaplatíš!"}},
     CarSet({3, 6})},

    // 21: A cup for Stanley
    {21, mgDirector, {{"A cup for Stanley", "Stanleyho pohár"}},
     {{"We'll drive to North Station, where our hockey team arrives with the Stanley Cup. Fill "
       "the cup with Velmirka at one of our factories, then take it to the Sports Hall. The fans "
       "are thirsty!",
       "Pojedeme na Severní nádraží, kam přijíždí náš hokejový tým se Stanleyho pohárem. V jedné "
       "z našich továren ho naplníš Velmirkou a odvezeš do sportovní haly. Fanoušci mají žízeň!"}},
     CarSet({3, 6})},

    // 22: Garbage gatherer
    {22, mgSecretary, {{"Garbage gatherer", "Úklid ulic"}},
     {{"Our competing factory have been throwing rubbish all over our town at night. Clear all "
       "10 heaps before morning! You have 60 seconds, and each heap gives you 50 more.",
       "Konkurence nám v noci vysypala odpadky po celém městě. Do rána musí všech 10 hromad "
       "zmizet! Máte 60 vteřin a každá hromada vám přidá dalších 50."}},
     CarSet({4})},

    // 23: ER Emergency
    {23, mgSecretary, {{"ER Emergency", "Mochomůrky bílé"}},
     {{"Mr. Director was having a party in a restaurant on Spa Street. The mushrooms were "
       "poisonous! You have 60 seconds to pick up the guests, then 120 more to reach the "
       "hospital.",
       "Pan ředitel pořádal v restauraci v Lázeňské ulici večírek a houby byly jedovaté! Máte 60 "
       "vteřin na vyzvednutí hostů a pak dalších 120 na cestu do nemocnice."}},
     CarSet({3, 4})},

    // 24: Waste disposal
    {24, mgSecretary, {{"Waste disposal", "Popelářem"}},
     {{"Take the remaining poisoned food to the harbour and a ship will take it far away. Load "
       "it at the restaurant on Spa Street, 40 barrels in all. You have 5 minutes. It stinks!",
       "Odvezte zbytek otráveného jídla do přístavu, loď ho odveze daleko. Nakládá se u "
       "restaurace v Lázeňské ulici, celkem 40 sudů. Máte 5 minut a hrozně to smrdí!"}},
     CarSet({3, 4})},

    // 25: Awards ride
    {25, mgDirector, {{"Awards ride", "Jízda králů"}},
     {{"The winners of Velmir Game Quiz are the 4 lucky people in your car. Show them the 17 "
       "sights of Kestrany, ending at the South Station. Drive softly, they won a ride, not a "
       "crash!",
       "Vítězové soutěže Velmir Game Quiz jsou ti 4 šťastlivci ve tvém autě. Ukaž jim 17 "
       "zajímavostí Kestran a skonči na Jižním nádraží. Jeď jemně, vyhráli projížďku, ne "
       "bouračku!"}},
     CarSet({2, 4})},

    // 26: The stakes are high
    {26, mgDirector, {{"The stakes are high", "Vysoká sázka"}},
     {{"You really are a good driver, but are you better than me? Race me to the gate of the Spa "
       "Park. Win, and my Mustang is yours. But I warn you, I never lose!",
       "Řídíš opravdu dobře, ale jsi lepší než já? Dáme si závod k bráně Lázeňského parku. "
       "Vyhraješ-li, můj mustang je tvůj. Jenže já nikdy neprohrávám!"}},
     CarSet({2, 3, 4, 6})},

    // 27: Harvest
    {27, mgDirector, {{"Harvest", "Zasloužená odměna"}},
     {{"Aauch, you've really got me. I'm a man of my word: the Mustang is yours. Drive it to the "
       "Grand Hotel, the whole town is waiting there to celebrate you. And me, of course.",
       "Au, tak tohle mě fakt dostalo. Jsem muž slova, mustang je tvůj. Dojeď s ním ke "
       "Grandhotelu, celé město tam čeká, aby tě oslavilo. A mě taky, to se ví."}},
     CarSet({0})},

    // 28: Kestrany special
    {28, mgSecretary, {{"Kestrany special ", "Kestrany speciál"}},
     {{"This is the special mission for the best driver of Kestrany. No clock, no cargo, no "
       "boss. Take any car you like and enjoy the town. Six little secrets wait along the "
       "Colonnade.",
       "Tohle je zvláštní mise pro nejlepšího řidiče v Kestranech. Žádné hodiny, žádný náklad, "
       "žádný šéf. Vezměte si auto, jaké chcete, a užijte si město. U kolonády čeká šest "
       "tajemství."}},
     CarSet({0, 1, 2, 3, 4, 5, 6, 7})},
}};
// clang-format on

} // namespace kestrany
