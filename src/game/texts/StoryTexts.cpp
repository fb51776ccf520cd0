// The intro story (four pages, shown before the first mission) and the outro story (two pages,
// after the last) of each character kind, one paragraph per page. Each kind tells its own story:
// the jobless philosopher, the young woman who trusts her horoscope, the little girl who runs
// away to drive, the alien who studies the natives for the Galactic Council.
//
// A page is drawn upper-cased with the text font at size 16 from (90, 58) down, 14 pixels a line,
// wrapped at 30 glyph heights: it must end within five lines to stay on the picture.
#include "game/texts/TextTables.h"

namespace kestrany {

// clang-format off
const std::array<TStoryRec, CharacterKindCount> StoryTable{{
    // ---- 0: the jobless intellectual ------------------------------------------------------------
    {ckIntellectual,
     {{ // intro
      {{"The day started off as usual. As every morning since the university let me go, I made "
        "coffee, gave the cat my last sardine and opened the papers to read about the jobs I was "
        "too clever for. The cat looked at me as if she knew something I did not.",
        "Den začal jako obvykle. Jako každé ráno od chvíle, kdy mě univerzita propustila, jsem si "
        "uvařil kafe, dal kočce poslední sardinku a otevřel noviny, abych si přečetl o místech, "
        "na která jsem moc chytrý. Kočka se na mě dívala, jako by věděla něco, co já ne."}},
      {{"Papers were full of usual nonsenses. But on the last page, between a lost dog and a used "
        "sofa, I found it: \"Velmirka, Kestrany. Driver wanted urgently. Good pay.\" Plato never "
        "drove a van, but then he never paid my rent either. I packed two books and a toothbrush.",
        "Noviny byly plné obvyklých nesmyslů. Ale na poslední straně, mezi ztraceným psem a "
        "ojetou pohovkou, jsem to našel: „Velmirka Kestrany naléhavě hledá řidiče. Dobrý plat.“ "
        "Platón nikdy neřídil dodávku, ale taky nikdy neplatil můj nájem. Sbalil jsem dvě knihy a "
        "zubní kartáček."}},
      {{"On my way to Kestrany I've done three crosswords, explained Kant to the conductor and "
        "counted eleven chimneys. The conductor said he preferred Velmirka to Kant. The train "
        "smelled of herbs long before the town appeared among the green hills.",
        "Cestou do Kestran jsem vyluštil tři křížovky, vysvětlil průvodčímu Kanta a napočítal "
        "jedenáct komínů. Průvodčí prohlásil, že má radši Velmirku než Kanta. Vlak voněl "
        "bylinkami dávno předtím, než se mezi zelenými kopci objevilo město."}},
      {{"I pulled car keys out of my pocket and looked at the old Skoda they gave me. A doctor of "
        "philosophy, now a driver. Well, Diogenes lived in a barrel, and I have four wheels, a "
        "radio and a nearly empty tank. Socrates would say: drive, and you shall know. Off to "
        "work!",
        "Vytáhl jsem z kapsy klíčky a podíval se na starou škodovku, kterou mi dali. Doktor "
        "filozofie a teď řidič. Inu, Diogenés bydlel v sudu a já mám čtyři kola, rádio a skoro "
        "prázdnou nádrž. Sókratés by řekl: jeď, a poznáš. Hurá do práce!"}}
     }},
     {{ // outro
      {{"Yes, my dear friends. I made it. From a jobless philosopher to the best driver of "
        "Kestrany, and the whole town knows my name. The director shook my hand, the foreman "
        "hugged me, and the secretary winked at me. Twice. Aristotle never had a day like this.",
        "Ano, milí přátelé. Dokázal jsem to. Z nezaměstnaného filozofa se stal nejlepší řidič "
        "Kestran a celé město zná moje jméno. Ředitel mi potřásl rukou, předák mě objal a "
        "sekretářka na mě mrkla. Dvakrát. Takový den Aristotelés nezažil."}},
      {{"And this is the end of my story. The university called and offered me my old job back. I "
        "told them I was busy: I am writing a book. It is called The Philosophy of the Handbrake, "
        "and the secretary is typing it for me. Slowly. Very slowly.",
        "A to je konec mého příběhu. Z univerzity mi volali, že mi vrátí moje staré místo. Řekl "
        "jsem jim, že nemám čas: píšu knihu. Jmenuje se Filozofie ruční brzdy a sekretářka mi ji "
        "přepisuje na stroji. Pomalu. Velmi pomalu."}}
     }}},

    // ---- 1: the young woman ---------------------------------------------------------------------
    {ckYoungWoman,
     {{ // intro
      {{"The day started very unusually. After yesterday's party I woke up at noon, my boyfriend "
        "had left me a note saying he was leaving for good, and my favourite lipstick was gone "
        "with him. Typical! I cried for five minutes, then I decided my life needed a big change.",
        "Den začal velmi neobvykle. Po včerejší párty jsem se probudila v poledne, přítel mi "
        "nechal lísteček, že odchází navždy, a moje oblíbená rtěnka zmizela s ním. Typické! Pět "
        "minut jsem brečela a pak jsem se rozhodla, že můj život potřebuje velkou změnu."}},
      {{"A horoscope confirmed to me that the stars wanted a change: \"Virgo, a long journey and "
        "a new job await you.\" And right below it, an advert: a driver wanted in Kestrany. I "
        "have a licence, I have sunglasses, and the stars never lie, darling.",
        "Horoskop mi potvrdil, že hvězdy chtějí změnu: „Panno, čeká tě dlouhá cesta a nová "
        "práce.“ A hned pod ním inzerát: hledá se řidič do Kestran. Řidičák mám, sluneční brýle "
        "mám a hvězdy nikdy nelžou, zlato."}},
      {{"The journey was absolutely horrific! Hard seat, no dining car and a man eating garlic "
        "sausage all the way. Three suitcases, and nobody helped me with them. But then I saw "
        "Kestrany: little coloured houses, a river and green hills. So romantic!",
        "Cesta byla naprosto příšerná! Tvrdé sedadlo, žádný jídelní vůz a chlápek, který celou "
        "cestu jedl česnekový salám. Tři kufry a nikdo mi s nimi nepomohl. Ale pak jsem uviděla "
        "Kestrany: barevné domky, řeka a zelené kopce. Tak romantické!"}},
      {{"This is so adventurous! The old man at the factory gave me the keys to a rusty Skoda and "
        "told me to be back before his coffee gets cold. The Skoda is not exactly my colour, but "
        "never mind. I checked my make-up in the mirror and off I went.",
        "To je tak dobrodružné! Starý pán v továrně mi dal klíčky od rezavé škodovky a řekl, ať "
        "jsem zpátky, než mu vystydne kafe. Škodovka zrovna není moje barva, ale co už. "
        "Zkontrolovala jsem si v zrcátku make-up a vyrazila."}}
     }},
     {{ // outro
      {{"Well, I don't want to talk big, but I am the best driver this town has ever seen. The "
        "director was so impressed that he retired to his cottage to grow cucumbers and left me "
        "the whole factory. Who would have thought? My horoscope, of course.",
        "No, nechci se chlubit, ale jsem nejlepší řidička, jakou tohle město kdy vidělo. Ředitel "
        "byl tak ohromen, že odešel na chatu pěstovat okurky a celou továrnu nechal mně. Kdo by "
        "to byl řekl? No přece můj horoskop."}},
      {{"It's fabulous, this directoring is, I must say. A big office, a secretary who makes "
        "great coffee, and the new Velmirka Pink sells like mad. My ex called yesterday and asked "
        "if I needed a driver. I told him I was in a meeting.",
        "Je to báječné, tohle ředitelování, musím říct. Mám velkou kancelář, sekretářku, která "
        "vaří skvělé kafe, a nová Velmirka Pink jde na dračku. Včera mi volal bývalý, jestli "
        "nepotřebuju řidiče. Řekla jsem mu, že mám poradu."}}
     }}},

    // ---- 2: the little girl ---------------------------------------------------------------------
    {ckLittleGirl,
     {{ // intro
      {{"I got bored after the morning stories on TV. Mum and Dad went to work, the cat was "
        "asleep and my Lego castle was finished ages ago. Grandma says that only boring people "
        "get bored. So I wanted a real adventure, like the ones in my books.",
        "Po ranních pohádkách v televizi jsem se začala nudit. Máma s tátou šli do práce, kočka "
        "spala a hrad z lega byl dávno hotový. Babička říká, že se nudí jen nudní lidé. Tak jsem "
        "chtěla opravdové dobrodružství, jako mají v knížkách."}},
      {{"Folks are still not at home. In Dad's newspaper I found an advert: the factory in "
        "Kestrany wants a driver. I can drive! I drove Grandpa's tractor once, well, almost. I "
        "packed my piggy bank, a sandwich and my teddy bear, and wrote a note: Back for dinner.",
        "Naši pořád nejsou doma. V tátových novinách jsem našla inzerát: továrna v Kestranech "
        "hledá řidiče. Já umím řídit! Jednou jsem řídila dědův traktor, teda skoro. Sbalila jsem "
        "si prasátko, svačinu a medvídka a napsala lísteček: Přijdu na večeři."}},
      {{"The trip in a train was quite exciting. The conductor thought I was going to see my "
        "Grandma, and I did not say no. A nice lady gave me a lollipop, and from the window I saw "
        "three cows, a castle and a big factory with a chimney that smelled of cough drops.",
        "Cesta vlakem byla docela napínavá. Průvodčí si myslel, že jedu za babičkou, a já "
        "neřekla, že ne. Jedna hodná paní mi dala lízátko a z okna jsem viděla tři krávy, hrad a "
        "velikou továrnu s komínem, který voněl jako bonbony proti kašli."}},
      {{"I was so looking forward to the driving! The nice lady at the factory laughed and gave "
        "me the keys and two cushions to sit on. My feet just reach the pedals, and the horn is "
        "the best button ever. Now I am a real driver, like Dad!",
        "Na řízení jsem se tak těšila! Hodná paní v továrně se zasmála a dala mi klíčky a dva "
        "polštáře na sezení. Na pedály tak tak dosáhnu a klakson je nejlepší čudlík na světě. Teď "
        "jsem opravdová řidička, jako táta!"}}
     }},
     {{ // outro
      {{"Nobody really wants to play with me now. They all want a ride with me instead! The "
        "director gave me a medal and a big box of chocolates, the foreman taught me a rude word, "
        "and the secretary braided my hair. I am famous!",
        "Teď si se mnou vlastně nikdo nechce hrát. Všichni se se mnou chtějí svézt! Pan ředitel "
        "mi dal medaili a velkou bonboniéru, pan předák mě naučil jedno sprosté slovo a paní "
        "sekretářka mi upletla copánky. Jsem slavná!"}},
      {{"Dear Grandma, greetings from Kestrany. It's quite a nice town, with lots of cars, a "
        "funny factory and a hotel with a golden door. Please tell Mum and Dad I'll be home for "
        "dinner. And don't tell them about the tractor. Lots of love!",
        "Milá babičko, posílám pozdrav z Kestran. Je to docela hezké město, je tu spousta aut, "
        "legrační továrna a hotel se zlatými dveřmi. Řekni prosím mámě a tátovi, že přijedu na "
        "večeři. A o tom traktoru jim nic neříkej. Pusu!"}}
     }}},

    // ---- 3: the alien ---------------------------------------------------------------------------
    {ckAlien,
     {{ // intro
      {{"The planet Earth is a beautiful place. Blue water, green hills and creatures that drink "
        "a green liquid to be happy. The Galactic Council sent me to find out why. I landed in a "
        "field near Kestrany and hid my saucer in a haystack. A cow saw me. She will not talk.",
        "Planeta Země je krásné místo. Modrá voda, zelené kopce a tvorové, kteří pijí zelenou "
        "tekutinu, aby byli šťastní. Galaktická rada mě vyslala zjistit proč. Přistál jsem na "
        "poli u Kestran a talíř schoval do kupky sena. Viděla mě kráva. Nic nepoví."}},
      {{"There is a chance for me to study the natives closely. Their paper of news says the "
        "green liquid factory needs a driver. I have piloted a star cruiser for 300 years through "
        "three black holes. How hard can a van be?",
        "Mám šanci prozkoumat domorodce zblízka. Jejich papír se zprávami píše, že továrna na "
        "zelenou tekutinu hledá řidiče. Tři sta let jsem pilotoval hvězdný křižník přes tři černé "
        "díry. Jak těžké může být řídit dodávku?"}},
      {{"I've spent my time on the way studying native transport. It is slow, it smells, and the "
        "natives say \"excuse me\" when they step on your tentacle. A child asked why I am green. "
        "I said I eat my vegetables. Then I put on my best human disguise: a hat.",
        "Cestou jsem studoval místní dopravu. Je pomalá, páchne a domorodci říkají „pardon“, když "
        "vám šlápnou na chapadlo. Jedno dítě se ptalo, proč jsem zelený. Řekl jsem, že jím "
        "zeleninu. Pak jsem si nasadil svůj nejlepší lidský převlek: klobouk."}},
      {{"A native offered to lend me a vehicle with four round legs, called a Skoda. It has no "
        "shields and no hyperdrive, but it has a horn and a little tree that smells of pine. I "
        "will report everything to the Council. Engines on!",
        "Jeden domorodec mi nabídl, že mi půjčí vozidlo se čtyřmi kulatými nohami, zvané "
        "škodovka. Nemá štíty ani hyperpohon, ale má klakson a stromeček, který voní jehličím. "
        "Vše nahlásím Radě. Motory zapnout!"}}
     }},
     {{ // outro
      {{"I believe that the Galactic Council will be pleased. I have become the best driver of "
        "Kestrany, and no native suspected a thing. They gave me a medal and a bottle of the "
        "green liquid. They only wondered why I never take off my hat.",
        "Věřím, že Galaktická rada bude spokojena. Stal jsem se nejlepším řidičem Kestran a žádný "
        "domorodec nic netušil. Dali mi medaili a láhev zelené tekutiny. Jen se divili, proč si "
        "nikdy nesundám klobouk."}},
      {{"Just in case - I am adding the recipe of the green liquid to my report. Nine herbs, "
        "sugar and a secret. The Council should taste it. I am staying here for another mission: "
        "the natives are nice, the hats are cheap and the liquid is even nicer.",
        "Pro jistotu – přikládám ke zprávě recept na zelenou tekutinu. Devět bylin, cukr a "
        "tajemství. Rada by ji měla ochutnat. Zůstávám tu na další misi: domorodci jsou milí, "
        "klobouky levné a tekutina ještě milejší."}}
     }}},
}};
// clang-format on

} // namespace kestrany
