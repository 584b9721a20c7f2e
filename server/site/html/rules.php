<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Rules of the games - Morvanti Games</title></head>
<body>
<h1>Rules of the games</h1>
<p>Every game in Morvanti Games follows the rules its table shows; the program itself explains each game in its help. Online tables play by the same rules as local ones.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
